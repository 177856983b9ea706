#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/config/ConfigLoadError.h"
#include "game/config/TempAssets.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "screens/BlackScreen/BlackScreenView.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/GameLauncher.h"
#include "shell/Composition/PipPathGame.h"

namespace {

using ECS::Game::Components::EGameStage;
using Runtime::Autoplay::AutoplayDesc;
using Runtime::Autoplay::EMenuControl;
using Runtime::Autoplay::ScreenAutoplay;
using Runtime::Composition::PipPathGame;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

class DataDirectory : public ScratchDirectory {
public:
    std::string Record() const { return File("commonPlayerData"); }
};

void WriteRecord(const std::string& path, int level, bool tutorial, int coins = 0) {
    CommonGameData record;
    record.GameData.ValueGameData.UpdateVersionShot = 30;
    record.GameData.ValueGameData.IsTutorialMode = tutorial;
    record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
    record.GameData.ReferenceGameData.Coins->SetValue(coins);
    std::ofstream(path, std::ios::binary) << ToRecordJson(record);
}

CommonGameData ReadRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    CommonGameData record;
    EXPECT_TRUE(FromRecordJson(std::string(std::istreambuf_iterator<char>(in), {}), record)) << path;
    return record;
}

struct Program {
    explicit Program(const DataDirectory& data)
        : Game(std::make_unique<engine::HeadlessPlatform>(), {.DataDirectory = data.Text(), .Seed = 5}) {}

    bool BlackScreenClosed() {
        return Game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows().Empty();
    }
    // The stage of the running game scene, or nothing outside it.
    std::optional<EGameStage> Stage() {
        engine::di::Container* container = Game.GameContainer();
        auto* world = container ? container->TryResolve<engine::ecs::World>() : nullptr;
        if (!world) return std::nullopt;
        return ECS::Utils::Extensions::EcsExtensions::GetGameStageType(*world);
    }
    // Runs until the level waits for its first tap with the black screen gone, at most `limit`
    // frames; answers whether it got there.
    bool UntilLevelShown(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            Game.App().RunFrame();
            if (BlackScreenClosed() && Stage() == EGameStage::GameStart) return true;
        }
        return false;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Game.App().RunFrame();
    }

    PipPathGame Game;
};

TEST(TransitionFlowTest, TheNextLevelControlUsedTwiceDuringTheFadeLeavesTheNextLevelVisible) {
    DataDirectory data;
    WriteRecord(data.Record(), 1, false);
    engine::LogCapture log;
    Program program(data);
    {
        ScreenAutoplay player(
            program.Game, [&](EMenuControl control) { return Runtime::Autoplay::FindInGameMenuControl(program.Game, control); },
            {.Levels = 1});
        for (int frame = 0; frame < 60 * 60 && !player.Done(); ++frame) program.Game.App().RunFrame();
        ASSERT_TRUE(player.Done());
    }
    engine::GameObject* next = nullptr;
    for (int frame = 0; frame < 60 && !(next && next->ActiveInHierarchy()); ++frame) {
        program.Run(1);
        next = Runtime::Autoplay::FindInGameMenuControl(program.Game, EMenuControl::NextLevel);
    }
    ASSERT_TRUE(next && next->ActiveInHierarchy());

    // The control used, then the submit key half-way through the fade-in, then again at its end.
    for (const int wait : {30, 29, 200}) {
        engine::ui::BaseEventData submit;
        auto* control = Runtime::Autoplay::FindInGameMenuControl(program.Game, EMenuControl::NextLevel);
        ASSERT_TRUE(control && control->ActiveInHierarchy()) << "the menu is still under the fade";
        control->GetComponent<engine::ui::Button>()->OnSubmit(submit);
        program.Run(wait);
    }
    EXPECT_EQ(log.Count("OnNextLevelButton"), 3);
    ASSERT_TRUE(program.UntilLevelShown()) << "the next level stays under the black screen";
    auto* blackScreen = program.Game.App().Scenes().FindObjectOfType<Screens::BlackScreen::BlackScreenView>(true);
    ASSERT_NE(blackScreen, nullptr);
    EXPECT_FALSE(blackScreen->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(program.Game.App().Scenes().SceneCount(), 1);
    EXPECT_EQ(ReadRecord(data.Record()).GameData.ReferenceGameData.CurrentLevelIndex->Value(), 2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(TransitionFlowTest, AStoredLevelIndexOutsideTheCycleStillStartsTheGame) {
    for (const int level : {9, -1}) {
        DataDirectory data;
        WriteRecord(data.Record(), level, false, 40);
        engine::LogCapture log;
        {
            Program program(data);
            ASSERT_TRUE(program.UntilLevelShown()) << level;
        }
        EXPECT_EQ(log.ErrorCount(), 0) << level;
        EXPECT_EQ(log.Count("is outside 0-8; starting at level 0"), 1) << level;
        const CommonGameData record = ReadRecord(data.Record());
        EXPECT_EQ(record.GameData.ReferenceGameData.CurrentLevelIndex->Value(), 0) << level;
        EXPECT_EQ(record.GameData.ReferenceGameData.Coins->Value(), 40) << level;
    }
}

// The whole running game, with a frame that fails: the program ends at once with the error's
// text and exit code 1, whatever the error (a failed allocation included), never through
// std::terminate's abort.
TEST(TransitionFlowDeathTest, AnErrorEscapingAFrameEndsTheProgramWithItsMessageAndExitOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        std::function<void()> Throw;
        const char* Message;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, "pippath: std::bad_alloc"},
        {[] { throw std::out_of_range("[InitLevelSystem] No level configuration for index 9"); },
         "pippath: \\[InitLevelSystem\\] No level configuration for index 9"},
        {[] { throw 7; }, "pippath: an unknown error ended the frame"},
    };
    DataDirectory data; // removed here: the ended child removes nothing
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                Program program(data);
                program.UntilLevelShown();
                program.Game.App().AddFrameHandler(engine::EFrameStage::Tickables, c.Throw);
                for (int i = 0; i < 3; ++i) Runtime::Composition::RunFrameOrExit(program.Game.App());
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), c.Message);
    }
}

TEST(TransitionFlowTest, TheGameRefusesToStartWithALevelThatCannotBeWon) {
    TempAssets assets;
    assets.Edit("levels/Level_2.json", [](nlohmann::json& j) { j["PlayerPoolSequence"]["Elements"] = nlohmann::json::array(); });
    DataDirectory data;
    try {
        PipPathGame game(std::make_unique<engine::HeadlessPlatform>(), {.DataDirectory = data.Text(), .AssetsDirectory = assets.Dir()});
        ADD_FAILURE() << "the game must not start";
    } catch (const Runtime::DataBase::General::GameCFG::ConfigLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Level_2.json: LevelIndex: level 2 cannot be won: "), std::string::npos) << e.what();
    }
}

} // namespace
