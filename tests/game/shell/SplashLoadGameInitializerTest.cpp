/*
 * Checks how the splash initializer prepares the stored player record before it requests the first
 * level. An in-memory DAO holds the record and counts saves and removes, a recording loader notes
 * the requested scene keys, and preferences go to a file in a scratch directory. Each test seeds
 * the DAO or leaves it empty, calls Run and inspects the stored record or the service's data. A
 * missing record or another format number leads to a fresh one, while a bad level index alone is
 * corrected in place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "kelvutils/Dao/IDao.h"
#include "services/CommonPlayerData/CommonGameDataService.h"
#include "shell/Initializers/SplashLoadGameInitializer.h"

namespace {

using Runtime::Initializers::SplashLoadGameInitializer;
using Runtime::Services::CommonPlayerData::CommonGameDataService;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

struct MemoryDao final : KelvUtils::Dao::IDao<CommonGameData> {
    std::shared_ptr<CommonGameData> Stored;
    int Saves = 0;
    int Removes = 0;
    void Save(const std::shared_ptr<CommonGameData>& value) override {
        ++Saves;
        // Values such as Coins sit behind pointers that a plain copy could share with the live
        // record; the detached copy keeps Stored as it was when saved.
        Stored = std::make_shared<CommonGameData>(Runtime::Services::CommonPlayerData::Data::DetachedCopy(*value));
    }
    // Hands out the stored object itself, so changes to a loaded record show in Stored even
    // without a Save. The result is null when nothing is stored.
    std::shared_ptr<CommonGameData> Load() override { return Stored; }
    void Remove() override {
        ++Removes;
        Stored.reset();
    }
};

// Records string keys only. The enum overload and ReloadScene do nothing, so an initializer that
// used them would leave Requests empty.
struct RecordingLoader final : Runtime::Services::SceneLoading::ISceneLoadingManager {
    std::vector<std::string> Requests;
    std::string Current = "SplashScene";
    const std::string& CurrentScene() const override { return Current; }
    void LoadScene(const std::string& key) override { Requests.push_back(key); }
    void LoadScene(Runtime::Services::SceneLoading::EScene) override {}
    void ReloadScene() override {}
    bool IsLoading() const override { return false; }
};

class SplashLoadGameInitializerTest : public ::testing::Test {
protected:
    SplashLoadGameInitializerTest() : dao(std::make_shared<MemoryDao>()), service(*dao) {}

    // Writes to Stored directly, so seeding a record does not raise the Saves count.
    std::shared_ptr<MemoryDao> StoreRecord(int version, int level, std::chrono::system_clock::time_point firstPlay) {
        auto record = std::make_shared<CommonGameData>();
        record->GameData.ValueGameData.UpdateVersionShot = version;
        record->GameData.ValueGameData.FirstPlayDate = firstPlay;
        record->GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
        // A non-zero amount tells a kept record (12) from a reset one (0).
        record->GameData.ReferenceGameData.Coins->SetValue(12);
        dao->Stored = record;
        return dao;
    }
    void Run() {
        SplashLoadGameInitializer initializer(service, loader, preferences);
        initializer.Initialize();
    }

    // Must be declared before service, which is built from it, because members are initialised in
    // declaration order; scratch precedes preferences for the same reason.
    std::shared_ptr<MemoryDao> dao;
    CommonGameDataService service;
    RecordingLoader loader;
    ScratchDirectory scratch;
    engine::PreferenceStore preferences{scratch.File("preferences.json")};
};

TEST_F(SplashLoadGameInitializerTest, FirstStartStoresAFreshTutorialRecordDatedNowAndGoesToTheFirstLevel) {
    preferences.SetInt("CreativeMode", 1);
    // Two clock readings around the run bound the stored date without needing a fake clock.
    const auto before = std::chrono::system_clock::now();
    Run();
    const auto after = std::chrono::system_clock::now();
    ASSERT_TRUE(dao->Stored);
    const auto& values = service.GetData()->GameData.ValueGameData;
    EXPECT_EQ(dao->Stored->GameData.ValueGameData.UpdateVersionShot, 30);
    EXPECT_TRUE(dao->Stored->GameData.ValueGameData.IsTutorialMode);
    EXPECT_EQ(dao->Stored->GameData.ReferenceGameData.CurrentLevelIndex->Value(), 0);
    EXPECT_EQ(dao->Stored->GameData.ReferenceGameData.Coins->Value(), 0);
    EXPECT_GE(values.FirstPlayDate, before);
    EXPECT_LE(values.FirstPlayDate, after);
    // The -1 default tells a stored 0 from a missing key, and the 1 set at the start proves that
    // the value was rewritten.
    EXPECT_EQ(preferences.GetInt("CreativeMode", -1), 0);
    EXPECT_EQ(loader.Requests, std::vector<std::string>{"Level_0"});
}

TEST_F(SplashLoadGameInitializerTest, AnotherFormatNumberIsResetButKeepsTheFirstPlayDate) {
    const auto firstPlay = std::chrono::system_clock::now() - std::chrono::hours(48);
    // One below and one above the current format 30: a newer record is reset just like an older
    // one.
    for (int version : {29, 31}) {
        StoreRecord(version, 4, firstPlay);
        // Clears the service's cached record so that this round works on the one just stored, not
        // on the previous round's.
        service.Cache(nullptr);
        Run();
        ASSERT_TRUE(dao->Stored) << version;
        EXPECT_EQ(dao->Stored->GameData.ValueGameData.UpdateVersionShot, 30);
        EXPECT_EQ(dao->Stored->GameData.ReferenceGameData.CurrentLevelIndex->Value(), 0);
        EXPECT_EQ(dao->Stored->GameData.ReferenceGameData.Coins->Value(), 0);
        EXPECT_EQ(service.GetData()->GameData.ValueGameData.FirstPlayDate, firstPlay);
    }
    EXPECT_EQ(dao->Removes, 2);
}

TEST_F(SplashLoadGameInitializerTest, CurrentFormatIsLeftUntouched) {
    StoreRecord(30, 4, std::chrono::system_clock::time_point{});
    Run();
    EXPECT_EQ(dao->Saves, 0);
    EXPECT_EQ(dao->Removes, 0);
    EXPECT_EQ(service.GetData()->GameData.ReferenceGameData.CurrentLevelIndex->Value(), 4);
    // The record says level 4, yet the request is still Level_0: the scene key does not follow the
    // stored index.
    EXPECT_EQ(loader.Requests, std::vector<std::string>{"Level_0"});
}

TEST_F(SplashLoadGameInitializerTest, ALevelIndexOutsideTheCycleStartsAtTheFirstLevelKeepingTheRest) {
    // Valid indices are 0 to 8, so 9 and -1 are the nearest values outside. INT_MIN and INT_MAX
    // would expose a range check whose arithmetic overflows.
    for (const int level : {9, 99, -1, INT_MIN, INT_MAX}) {
        // Created anew in each round, so the single expected line belongs to this level alone.
        engine::LogCapture log;
        StoreRecord(30, level, std::chrono::system_clock::time_point{});
        // A fresh record has this flag true, so false shows that only the index was replaced.
        dao->Stored->GameData.ValueGameData.IsTutorialMode = false;
        service.Cache(nullptr);
        Run();
        ASSERT_TRUE(dao->Stored) << level;
        EXPECT_EQ(dao->Stored->GameData.ReferenceGameData.CurrentLevelIndex->Value(), 0) << level;
        EXPECT_EQ(dao->Stored->GameData.ReferenceGameData.Coins->Value(), 12) << level;
        EXPECT_FALSE(dao->Stored->GameData.ValueGameData.IsTutorialMode) << level;
        EXPECT_EQ(dao->Stored->GameData.ValueGameData.UpdateVersionShot, 30) << level;
        EXPECT_EQ(log.Lines().size(), 1u) << level;
        EXPECT_TRUE(log.Contains(fmt::format("Stored level index {} is outside 0-8; starting at level 0", level))) << level;
    }
    // Five corrections and no remove: the record is repaired, not discarded as with another format
    // number.
    EXPECT_EQ(dao->Removes, 0);
}

} // namespace
