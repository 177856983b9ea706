/*
 * Starts the whole game on a headless platform, steps it frame by frame until the first level is
 * visible, and checks the scenes, windows, preference and saved record that the start leaves
 * behind. A test may put a record into its data directory first, then lets ProgramRun poll the
 * game, and reads the record back from disk. The directory is all that two runs in one test share,
 * so it must outlive them, and the tests that compare records after a run destroy the game first.
 */
#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "screens/BlackScreen/BlackScreenView.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "screens/TouchPad/TouchpadViewController.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Composition/PipPathGame.h"
#include "shell/Context/SceneContext.h"
#include "shell/SceneLoading/ProjectWindowBack.h"
#include "shell/SceneLoading/SceneLoadingManager.h"

namespace {

using Runtime::Composition::PipPathGame;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

// The program's data directory for one test, removed afterwards.
class DataDirectory : public ScratchDirectory {
public:
    std::string Record() const { return File("commonPlayerData"); }
};

// Reads in binary, so that two records can be compared byte for byte. A file that cannot be opened
// gives an empty string, not a failure.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed parse the test goes
// on with whatever the record holds.
CommonGameData ReadRecord(const std::string& path) {
    CommonGameData record;
    EXPECT_TRUE(FromRecordJson(ReadFile(path), record)) << path;
    return record;
}

// The 40 coins are there to be told from the 0 that a reset leaves. The temporary stream closes at
// the end of its statement, so the file is complete before a game opens it.
void WriteRecord(const std::string& path, int version, int level, bool tutorial) {
    CommonGameData record;
    record.GameData.ValueGameData.UpdateVersionShot = version;
    record.GameData.ValueGameData.IsTutorialMode = tutorial;
    record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
    record.GameData.ReferenceGameData.Coins->SetValue(40);
    std::ofstream(path, std::ios::binary) << ToRecordJson(record);
}

// Runs the program from its start until the first level has been shown: the game context is
// running and the black screen has faded out.
struct ProgramRun {
    explicit ProgramRun(const DataDirectory& data)
        : Game(std::make_unique<engine::HeadlessPlatform>(), {.DataDirectory = data.Text(), .Seed = 7}) {}

    // Gives null while the game scene does not exist, so use the result unchecked only after
    // UntilLevelShown has succeeded.
    Runtime::Context::SceneContext* GameContext() {
        for (auto* context : Game.App().Scenes().FindObjectsOfType<Runtime::Context::SceneContext>(true))
            if (context->GetGameObject().Name() == "[GAME CONTEXT]") return context;
        return nullptr;
    }
    // Asks the project's window controller, not the game scene's, which has its own windows. The
    // list is also empty before the black screen has opened, so this alone does not prove that a
    // fade has finished.
    bool BlackScreenClosed() {
        auto& project = Game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>();
        return project.Windows().Empty();
    }
    long long UntilLevelShown(long long limit = 600) {
        for (long long frame = 1; frame <= limit; ++frame) {
            Game.App().RunFrame();
            auto* context = GameContext();
            // All the conditions must hold in the same frame. The minimum keeps an empty window
            // list in the earliest frames from counting as a finished fade: if the rest already
            // held at frame 4, the answer would still be 11.
            if (context && context->IsRunning() && BlackScreenClosed() && frame > 10) return frame;
        }
        return -1;
    }
    PipPathGame Game;
};

TEST(StartUpFlowTest, FirstStartResetsProgressAndShowsTheFirstLevelWithTheHudArmed) {
    DataDirectory data;
    engine::LogCapture log;
    ProgramRun run(data);
    const long long frames = run.UntilLevelShown();
    ASSERT_GT(frames, 0) << "the first level never showed";
    // The splash's 0.6 s, the fade-in, the scene swap, the context's frames and the fade-out, at
    // 60 frames a second.
    using Runtime::Services::SceneLoading::ProjectWindowBack;
    // Both fades are added before the cast, so the fraction is dropped only once. The total is a
    // strict lower bound: a start that skipped the splash or a fade would come in under it.
    const int fades = static_cast<int>((ProjectWindowBack::FadeInSeconds + ProjectWindowBack::FadeOutSeconds) * 60.0f);
    EXPECT_GT(frames, 36 + fades + Runtime::Services::SceneLoading::SceneLoadingManager::ContextDelayFrames);
    EXPECT_EQ(log.Count("INIT ZERV"), 1);
    EXPECT_EQ(log.ErrorCount(), 0);

    const CommonGameData record = ReadRecord(data.Record());
    EXPECT_EQ(record.GameData.ValueGameData.UpdateVersionShot, 30);
    EXPECT_TRUE(record.GameData.ValueGameData.IsTutorialMode);
    EXPECT_EQ(record.GameData.ReferenceGameData.CurrentLevelIndex->Value(), 0);

    auto& scenes = run.Game.App().Scenes();
    ASSERT_NE(scenes.GetActiveScene(), nullptr);
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Level_0");
    EXPECT_EQ(scenes.SceneCount(), 1);

    auto& gameContainer = run.GameContext()->GetContainer();
    // This controller comes from the game's container and holds two windows at the moment when the
    // project's controller holds none.
    auto& local = gameContainer.Resolve<Quilvo::Interfaces::IWindowsController>();
    // The HUD opened by the game initializer, the in-game menu over it waiting for the tap.
    ASSERT_EQ(local.Windows().Count(), 2u);
    // Index 0 is the window on top, so the menu comes before the HUD, whose window goes by the
    // name checked here.
    EXPECT_EQ(local.Windows().At(1)->Name(), "GetType");
    EXPECT_EQ(local.Windows().At(0)->Name(), "InGameMenu");
    auto& menu = gameContainer.Resolve<Screens::InGameMenu::InGameMenuView>();
    ASSERT_NE(menu.PlayButton, nullptr);
    EXPECT_TRUE(menu.PlayButton->ActiveInHierarchy()) << "the tap-to-play element shows";
    EXPECT_TRUE(gameContainer.Resolve<Screens::TouchPad::TouchpadViewController>().IsArmed());

    auto* blackScreen = scenes.FindObjectOfType<Screens::BlackScreen::BlackScreenView>(true);
    ASSERT_NE(blackScreen, nullptr);
    EXPECT_EQ(blackScreen->Color(), glm::vec4(0, 0, 0, 1)); // faded out, back to its own colour
    // The default of -1 tells a preference that was never written from a stored 0.
    EXPECT_EQ(engine::PreferenceStore(data.Text() + "preferences.json").GetInt("CreativeMode", -1), 0);
}

// The version must match exactly: 30 keeps level 4, the finished tutorial and 40 coins, while both
// the older 29 and the newer 31 go back to level 0, tutorial on and no coins.
TEST(StartUpFlowTest, ProgressInTheCurrentFormatIsKeptAcrossRunsAndOtherFormatsAreReset) {
    struct Case {
        int Version;
        int ExpectedLevel;
        bool ExpectedTutorial;
    };
    for (const Case c : {Case{30, 4, false}, Case{29, 0, true}, Case{31, 0, true}}) {
        DataDirectory data;
        WriteRecord(data.Record(), c.Version, 4, false);
        {
            // The game is gone before the record is read, so the checks see what a later run would
            // find.
            ProgramRun run(data);
            ASSERT_GT(run.UntilLevelShown(), 0);
        }
        const CommonGameData record = ReadRecord(data.Record());
        EXPECT_EQ(record.GameData.ValueGameData.UpdateVersionShot, 30) << c.Version;
        EXPECT_EQ(record.GameData.ReferenceGameData.CurrentLevelIndex->Value(), c.ExpectedLevel) << c.Version;
        EXPECT_EQ(record.GameData.ValueGameData.IsTutorialMode, c.ExpectedTutorial) << c.Version;
        EXPECT_EQ(record.GameData.ReferenceGameData.Coins->Value(), c.Version == 30 ? 40 : 0) << c.Version;
    }
}

TEST(StartUpFlowTest, ASecondRunFindsTheFirstRunsProgress) {
    DataDirectory data;
    {
        ProgramRun first(data);
        ASSERT_GT(first.UntilLevelShown(), 0);
    }
    const std::string afterFirst = ReadFile(data.Record());
    {
        ProgramRun second(data);
        ASSERT_GT(second.UntilLevelShown(), 0);
    }
    // Comparing whole files instead of chosen fields catches any change the second start makes to
    // the record.
    EXPECT_EQ(ReadFile(data.Record()), afterFirst);
}

} // namespace
