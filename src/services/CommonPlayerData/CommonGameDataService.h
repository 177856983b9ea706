#pragma once
#include <memory>

#include "engine/di/Inject.h"
#include "kelvutils/Dao/IDao.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/ICommonGameDataService.h"

namespace Runtime::Services::CommonPlayerData {

// Main thread only. Borrows its DAO (the container owns it and gives each consumer its own).
// Nothing is loaded before the first GetData and nothing is written except by Save.
class CommonGameDataService final : public ICommonGameDataService<Data::CommonGameData> {
public:
    using Inject = engine::di::Args<KelvUtils::Dao::IDao<Data::CommonGameData>&>;
    using Interfaces = engine::di::Interfaces<ICommonGameDataService<Data::CommonGameData>>;

    explicit CommonGameDataService(KelvUtils::Dao::IDao<Data::CommonGameData>& dao) : _dao(dao) {}

    std::shared_ptr<Data::CommonGameData> GetData() override;
    // A null record is an argument error (std::invalid_argument); write failures are the DAO's.
    void Save(const std::shared_ptr<Data::CommonGameData>& value) override;
    void Remove() override;
    void Cache(const std::shared_ptr<Data::CommonGameData>& value) override;
    KelvUtils::Dao::LoadProblem StoredDataProblem() const override { return _problem; }

private:
    KelvUtils::Dao::IDao<Data::CommonGameData>& _dao;
    std::shared_ptr<Data::CommonGameData> _cachedData;
    KelvUtils::Dao::LoadProblem _problem;
};

} // namespace Runtime::Services::CommonPlayerData
