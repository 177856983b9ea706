/*
 * Checks storage as the program wires it up: services and stores come out of a dependency
 * injection container, and the files they leave are read back. One group runs the installed
 * progress service through two container lifetimes or swaps it for a substitute. Another saves and
 * loads PlayerSettings as JSON, with its edge values. The last builds the threaded store with its
 * executors from bindings and pumps frames until its save is done.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <thread>

#include "RecordFixtures.h"
#include "support/ScratchDirectory.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "kelvutils/Dao/LocalStorageDao.h"
#include "shell/Context/ResourceSubstitute.h"
#include "shell/Installers/CommonGameDataInstaller.h"
#include "services/CommonPlayerData/ICommonGameDataService.h"
#include "services/Storage/DefaultSeparateThreadExecutor.h"
#include "services/Storage/PlayerSettingsJson.h"
#include "services/Storage/ThreadedLocalStorageDao.h"

using engine::PersistentDataPath;
using Runtime::Services::CommonPlayerData::CommonGameDataInstaller;
using Runtime::Services::CommonPlayerData::ICommonGameDataService;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;
using Runtime::Services::PlayerSettings::PlayerSettings;

namespace {

// Plays one run of the program on a given directory. The data is fetched before the save, so the
// answer is what the previous run left; a null toSave makes it a run that only reads. The returned
// record is shared and outlives the container.
std::shared_ptr<CommonGameData> RunAndFetch(PersistentDataPath& dataPath, const std::shared_ptr<CommonGameData>& toSave) {
    engine::di::Container container;
    container.Bind<PersistentDataPath>().FromInstance(dataPath);
    CommonGameDataInstaller::InstallServices(container);
    container.Start();
    auto& service = container.Resolve<ICommonGameDataService<CommonGameData>>();
    auto data = service.GetData();
    if (toSave) service.Save(toSave);
    container.Dispose();
    return data;
}

} // namespace

TEST(StorageBindingsTest, ProgressSavedThroughTheInstalledServiceSurvivesARestart) {
    ScratchDirectory dir;
    PersistentDataPath dataPath(dir.Text());
    auto first = RunAndFetch(dataPath, KnownRecord());
    // The first run finds no file and gets a default record instead of null.
    EXPECT_EQ(first->GameData.ReferenceGameData.Coins->Value(), 0);
    EXPECT_EQ(ScratchDirectory::Read(dir.File("commonPlayerData")), KnownRecordJson);
    auto second = RunAndFetch(dataPath, nullptr);
    EXPECT_TRUE(second->GameData.ReferenceGameData.SameValues(KnownRecord()->GameData.ReferenceGameData));
}

TEST(StorageBindingsTest, PlayerSettingsFileHoldsItsFiveMembersInOrder) {
    ScratchDirectory dir;
    KelvUtils::Dao::LocalStorageDao<PlayerSettings> dao(PersistentDataPath(dir.Text()), "playerSettings");
    // The initializers follow the member order: language, font size, resolution, windowed mode,
    // volume. The volume is written as 0.1, not with the extra digits that 0.1f shows when widened
    // to double.
    dao.Save(std::make_shared<PlayerSettings>(PlayerSettings{2, 1, 3, true, 0.1f}));
    EXPECT_EQ(ScratchDirectory::Read(dir.File("playerSettings")),
              R"({"LanguageIndex":2,"FontSizeIndex":1,"ResolutionIndex":3,"WindowedMode":true,"VolumeValue":0.1})");
    auto loaded = dao.Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->VolumeValue, 0.1f);
    EXPECT_TRUE(loaded->WindowedMode);
    // 1e39 is a valid JSON number but lies above the largest float, about 3.4e38. The 0 fails
    // because a number is not taken for a bool.
    for (const char* bad : {R"({"VolumeValue":"loud"})", R"({"VolumeValue":1e39})", R"({"WindowedMode":0})", "[]"}) {
        ScratchDirectory::Write(dir.File("playerSettings"), bad);
        EXPECT_EQ(dao.Load(), nullptr) << bad;
    }
    ScratchDirectory::Write(dir.File("playerSettings"), R"({"LanguageIndex":4,"Theme":"dark"})");
    auto partial = dao.Load();
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->LanguageIndex, 4);
    // A member left out of the file keeps its default, which is 1 for the volume, and the unknown
    // "Theme" is ignored.
    EXPECT_EQ(partial->VolumeValue, 1.0f);
}

TEST(StorageBindingsTest, SettingsWithAVolumeAtTheEdgeOfTheFloatRangeLoad) {
    ScratchDirectory dir;
    KelvUtils::Dao::LocalStorageDao<PlayerSettings> dao(PersistentDataPath(dir.Text()), "playerSettings");
    // The values must come back bit for bit. The largest float is the delicate one: its shortest
    // decimal text, 3.4028235e38, is slightly above it when read as a double, so a range check
    // made before rounding to float would refuse a valid file. The smallest denormal must not turn
    // into zero either.
    for (const float volume : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 0.7f}) {
        dao.Save(std::make_shared<PlayerSettings>(PlayerSettings{0, 0, 0, false, volume}));
        auto loaded = dao.Load();
        ASSERT_NE(loaded, nullptr) << volume << " " << ScratchDirectory::Read(dir.File("playerSettings"));
        EXPECT_EQ(loaded->VolumeValue, volume);
    }
}

namespace {
// Stands in for the progress service when registered as its substitute.
class SubstituteGameDataService final : public ICommonGameDataService<CommonGameData> {
public:
    using Interfaces = engine::di::Interfaces<ICommonGameDataService<CommonGameData>>;
    std::shared_ptr<CommonGameData> GetData() override { return _data; }
    void Save(const std::shared_ptr<CommonGameData>& value) override { _data = value; }
    // Puts a default record in place instead of null, so GetData still has something to answer
    // after a removal.
    void Remove() override { _data = std::make_shared<CommonGameData>(); }
    void Cache(const std::shared_ptr<CommonGameData>& value) override { _data = value; }

private:
    std::shared_ptr<CommonGameData> _data = std::make_shared<CommonGameData>();
};
} // namespace

TEST(StorageBindingsTest, TheProgressServiceIsBoundThroughTheSubstitutionRegistry) {
    using Runtime::Context::ResourceSubstitute;
    // Registered before InstallServices, so that the substitute is known when the service is
    // bound.
    ResourceSubstitute::AddSubstitute<ICommonGameDataService<CommonGameData>, SubstituteGameDataService>();
    ScratchDirectory dir;
    PersistentDataPath dataPath(dir.Text());
    engine::di::Container container;
    container.Bind<PersistentDataPath>().FromInstance(dataPath);
    CommonGameDataInstaller::InstallServices(container);
    container.Start();
    auto& service = container.Resolve<ICommonGameDataService<CommonGameData>>();
    const bool substituted = dynamic_cast<SubstituteGameDataService*>(&service) != nullptr;
    // The registry is static and would carry the substitute into later tests, so it is cleared
    // right after the type check, before anything is asserted.
    ResourceSubstitute::Clear();
    EXPECT_TRUE(substituted);
    service.Save(KnownRecord());
    EXPECT_FALSE(std::filesystem::exists(dir.File("commonPlayerData"))) << "the substitute keeps it in memory";
    container.Dispose();
}

TEST(StorageBindingsTest, TheThreadedStoreAndItsExecutorsResolveFromTheContainer) {
    using namespace Utils::SeparateThreadExecutor;
    ScratchDirectory dir;
    PersistentDataPath dataPath(dir.Text());
    // Declared before the container, which is given a reference to it, so the runner is destroyed
    // after the container.
    FrameRoutineRunner runner;
    engine::di::Container container;
    container.Bind<PersistentDataPath>().FromInstance(dataPath);
    container.Bind<FrameRoutineRunner>().FromInstance(runner);
    // The store needs three executors, told apart by result type: text from serializing, a byte
    // pool from encoding, and nothing from writing the file.
    container.BindInterfacesTo<DefaultSeparateThreadExecutor<std::string>>().AsSingle();
    container.BindInterfacesTo<DefaultSeparateThreadExecutor<>>().AsSingle();
    container.BindInterfacesTo<DefaultSeparateThreadExecutor<KelvUtils::DataPoolPtr>>().AsSingle();
    // The file name is not bound in the container, so it is passed to the store as an extra
    // argument.
    container.BindInterfacesTo<Utils::ThreadLocalStorage::ThreadedLocalStorageDao<CommonGameData>>().AsTransient().WithArguments(
        std::string("threadedRecord"));
    container.Start();
    auto& dao = container.Resolve<KelvUtils::Dao::IDao<CommonGameData>>();
    dao.Save(KnownRecord());
    // Save only starts the work. Its steps are handed on frame by frame, so the file is complete
    // once no routine is active.
    while (runner.ActiveCount() > 0) {
        runner.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    auto loaded = dao.Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->GameData.SameValues(KnownRecord()->GameData));
    container.Dispose();
}
