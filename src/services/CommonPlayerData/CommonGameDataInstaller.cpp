/*
 * Binds the progress service as a single instance and its storage as a transient, both under the
 * interfaces they implement.
 */
#include "services/CommonPlayerData/CommonGameDataInstaller.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "kelvutils/Dao/LocalStorageDao.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/CommonGameDataService.h"

namespace Runtime::Services::CommonPlayerData {

void CommonGameDataInstaller::InstallServices(engine::di::Container& container) {
    InstallDao(container);
    container.BindInterfacesTo<CommonGameDataService>().AsSingle();
}

void CommonGameDataInstaller::InstallDao(engine::di::Container& container) {
    // Transient: each request for the storage gets a new DAO, and each is given the same name
    // through the explicit constructor argument.
    container.BindInterfacesTo<KelvUtils::Dao::LocalStorageDao<Data::CommonGameData>>().AsTransient().WithArguments(
        std::string("commonPlayerData"));
}

} // namespace Runtime::Services::CommonPlayerData
