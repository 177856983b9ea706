#pragma once
#include <memory>

#include "kelvutils/Dao/IDao.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/ICommonGameDataService.h"

namespace Runtime::Services::CommonPlayerData {

// Main thread only. Owns its DAO (the container gives each consumer its own). Nothing is loaded
// before the first GetData and nothing is written except by Save.
class CommonGameDataService final : public ICommonGameDataService<Data::CommonGameData> {
public:
    explicit CommonGameDataService(std::shared_ptr<KelvUtils::Dao::IDao<Data::CommonGameData>> dao);

    std::shared_ptr<Data::CommonGameData> GetData() override;
    // A null record is an argument error (std::invalid_argument); write failures are the DAO's.
    void Save(const std::shared_ptr<Data::CommonGameData>& value) override;
    void Remove() override;
    void Cache(const std::shared_ptr<Data::CommonGameData>& value) override;

private:
    std::shared_ptr<KelvUtils::Dao::IDao<Data::CommonGameData>> _dao;
    std::shared_ptr<Data::CommonGameData> _cachedData;
};

} // namespace Runtime::Services::CommonPlayerData
