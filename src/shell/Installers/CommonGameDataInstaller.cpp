/*
 * Binds the progress storage, then the progress service, whose implementation the substitution
 * registry can replace.
 */
#include "shell/Installers/CommonGameDataInstaller.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "kelvutils/Dao/LocalStorageDao.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/CommonGameDataService.h"
#include "shell/Context/ResourceSubstitute.h"

namespace Runtime::Services::CommonPlayerData {

void CommonGameDataInstaller::InstallServices(engine::di::Container& container) {
    InstallDao(container);
    Runtime::Context::ResourceSubstitute::BindSubstituteInterfacesTo<ICommonGameDataService<Data::CommonGameData>, CommonGameDataService>(
        container)
        .AsSingle();
}

void CommonGameDataInstaller::InstallDao(engine::di::Container& container) {
    // Transient, so each resolve builds its own storage object. The string is its constructor
    // argument and names the stored data; with another name, progress already saved under this one
    // would not be found.
    container.BindInterfacesTo<KelvUtils::Dao::LocalStorageDao<Data::CommonGameData>>().AsTransient().WithArguments(
        std::string("commonPlayerData"));
}

} // namespace Runtime::Services::CommonPlayerData
