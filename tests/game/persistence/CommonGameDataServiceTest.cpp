/*
 * Checks the cache that CommonGameDataService keeps in front of a DAO. The first GetData loads the
 * record, or makes a default one when none is stored, and later calls return the same object. Save
 * updates both cache and storage, Cache only the first, and Remove clears both. A counting DAO
 * shows how often storage was really used.
 */
#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "kelvutils/Dao/DaoEmpty.h"
#include "services/CommonPlayerData/CommonGameDataService.h"

using KelvUtils::Dao::DaoEmpty;
using KelvUtils::Dao::IDao;
using Runtime::Services::CommonPlayerData::CommonGameDataService;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

// Counts the loads, to show what the cache spares.
class CountingDao final : public IDao<CommonGameData> {
public:
    // Keeps the pointer itself, not a copy, so the tests can check object identity.
    void Save(const std::shared_ptr<CommonGameData>& entity) override {
        ++Saves;
        Stored = entity;
    }
    std::shared_ptr<CommonGameData> Load() override {
        ++Loads;
        // Null stands for no stored record.
        return Stored;
    }
    void Remove() override { Stored.reset(); }

    std::shared_ptr<CommonGameData> Stored;
    int Loads = 0;
    int Saves = 0;
};

} // namespace

TEST(CommonGameDataServiceTest, WithoutAStoredRecordGetDataAnswersOneDefaultRecord) {
    CountingDao dao;
    CommonGameDataService service(dao);
    auto first = service.GetData();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GameData.SameValues(CommonGameData{}.GameData));
    // The default record is cached too: the same object comes back and storage is not asked again.
    // It is not written until someone saves it.
    EXPECT_EQ(service.GetData(), first);
    EXPECT_EQ(dao.Loads, 1);
    EXPECT_EQ(dao.Saves, 0);
}

TEST(CommonGameDataServiceTest, GetDataAnswersTheStoredRecordOnce) {
    CountingDao dao;
    dao.Stored = KnownRecord();
    CommonGameDataService service(dao);
    // Compares pointers, so a copy with equal values would not do.
    EXPECT_EQ(service.GetData(), dao.Stored);
    service.GetData();
    EXPECT_EQ(dao.Loads, 1);
}

TEST(CommonGameDataServiceTest, SaveCachesTheVeryObjectAndWritesIt) {
    CountingDao dao;
    CommonGameDataService service(dao);
    auto record = KnownRecord();
    service.Save(record);
    EXPECT_EQ(service.GetData(), record);
    EXPECT_EQ(dao.Stored, record);
    // After Save the cache is already filled, so GetData needs no load.
    EXPECT_EQ(dao.Loads, 0);
    EXPECT_THROW(service.Save(nullptr), std::invalid_argument);
    // The rejected null must leave the cached record in place.
    EXPECT_EQ(service.GetData(), record);
}

TEST(CommonGameDataServiceTest, RemoveForgetsCacheAndStorage) {
    CountingDao dao;
    CommonGameDataService service(dao);
    auto record = KnownRecord();
    service.Save(record);
    service.Remove();
    auto fresh = service.GetData();
    // The test still holds the old record, so its address cannot be reused and different pointers
    // really mean a different object.
    EXPECT_NE(fresh, record);
    EXPECT_TRUE(fresh->GameData.SameValues(CommonGameData{}.GameData));
}

TEST(CommonGameDataServiceTest, CacheReplacesWithoutWriting) {
    CountingDao dao;
    CommonGameDataService service(dao);
    auto record = KnownRecord();
    service.Cache(record);
    EXPECT_EQ(service.GetData(), record);
    // The record is held in memory only, and GetData answers it without a load or a save.
    EXPECT_EQ(dao.Saves, 0);
    EXPECT_EQ(dao.Loads, 0);
}

// DaoEmpty hands back the very object it was given and null before the first save or after a
// removal. Its file name is the constructor's argument, unchanged.
TEST(DaoEmptyTest, KeepsTheLastSavedRecordUntilRemoved) {
    DaoEmpty<CommonGameData> dao("commonPlayerData");
    EXPECT_EQ(dao.Load(), nullptr);
    auto record = KnownRecord();
    dao.Save(record);
    EXPECT_EQ(dao.Load(), record);
    dao.Remove();
    EXPECT_EQ(dao.Load(), nullptr);
    EXPECT_EQ(dao.Filename(), "commonPlayerData");
}
