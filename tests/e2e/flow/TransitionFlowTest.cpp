/*
 * Drives the whole game on a headless platform through its changes of state: from one level to the
 * next, from an unusable stored level or configuration, out of a failing frame, and into the
 * creative-mode and focus displays. A test prepares the data directory or the assets, lets Program
 * step frames, and then acts through the game's own containers, controls or queued input. The game
 * scene's container and objects exist only while that scene is loaded, so tests wait for the level
 * before they reach into it. Waits are counted in frames, 60 to the second.
 */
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
#include <vector>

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
#include "screens/Focus/FocusView.h"
#include "screens/Focus/IFocusViewController.h"
#include "screens/SceneHelpers/CreativeModeView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/bot/PoolTileChoice.h"
#include "game/ecs/extensions/MonoLinkComponent.h"
#include "game/ecs/components/track/InPoolComponent.h"
#include "game/views/DominoView.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/GameLauncher.h"
#include "shell/Composition/PipPathGame.h"
#include "shell/SceneLoading/ProjectWindowBack.h"

namespace {

using ECS::Game::Components::EGameStage;
using Runtime::Autoplay::AutoplayDesc;
using Runtime::Autoplay::EMenuControl;
using Runtime::Autoplay::ScreenAutoplay;
using Runtime::Composition::PipPathGame;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

// The unnamed namespace keeps this class apart from the one of the same name in
// StartUpFlowTest.cpp.
class DataDirectory : public ScratchDirectory {
public:
    std::string Record() const { return File("commonPlayerData"); }
};

// The version is fixed at 30 because a start resets any other, which would wipe the level and
// coins that the test has just set.
void WriteRecord(const std::string& path, int level, bool tutorial, int coins = 0) {
    CommonGameData record;
    record.GameData.ValueGameData.UpdateVersionShot = 30;
    record.GameData.ValueGameData.IsTutorialMode = tutorial;
    record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
    record.GameData.ReferenceGameData.Coins->SetValue(coins);
    std::ofstream(path, std::ios::binary) << ToRecordJson(record);
}

// A parse failure is reported with the path but does not stop the test, which goes on with the
// record as it stands.
CommonGameData ReadRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    CommonGameData record;
    EXPECT_TRUE(FromRecordJson(std::string(std::istreambuf_iterator<char>(in), {}), record)) << path;
    return record;
}

// Game takes ownership of the platform. The raw pointer is kept beside it only so that a test can
// queue input, and must not be deleted here.
struct Program {
    explicit Program(const DataDirectory& data)
        : Platform(new engine::HeadlessPlatform()),
          Game(std::unique_ptr<engine::IPlatform>(Platform), {.DataDirectory = data.Text(), .Seed = 5}) {}

    bool BlackScreenClosed() {
        return Game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows().Empty();
    }
    // The stage of the running game scene, or nothing outside it.
    std::optional<EGameStage> Stage() {
        // Outside the game scene there is no container, and a container may hold no world. Both
        // give an empty answer, so this can be asked in any frame.
        engine::di::Container* container = Game.GameContainer();
        auto* world = container ? container->TryResolve<engine::ecs::World>() : nullptr;
        if (!world) return std::nullopt;
        return ECS::Utils::Extensions::EcsExtensions::GetGameStageType(*world);
    }
    // Runs until the level waits for its first tap with the black screen gone, at most `limit`
    // frames; answers whether it got there.
    bool UntilLevelShown(int limit = 600) {
        // A frame runs before each check, so even a level that is already showing advances by one.
        // An empty stage never equals GameStart, which covers the frames between scenes.
        for (int frame = 0; frame < limit; ++frame) {
            Game.App().RunFrame();
            if (BlackScreenClosed() && Stage() == EGameStage::GameStart) return true;
        }
        return false;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Game.App().RunFrame();
    }

    // The pool tiles of the running level that are dressed.
    std::vector<ECS::Game::Views::DominoView*> PoolTiles() {
        // Collects entities that have both a tile view and the pool component, then drops those
        // whose view is null or inactive. The game container is used unchecked, so call this only
        // while a level is loaded. The scene owns the views, and the pointers must not be kept
        // across a level change.
        std::vector<ECS::Game::Views::DominoView*> tiles;
        auto& world = Game.GameContainer()->Resolve<engine::ecs::World>();
        auto& pool = world.GetFilter<engine::ecs::Inc<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>,
                                                      ECS::Game::Systems::InPoolComponent>>();
        for (uint32_t i = 0; i < pool.Count(); ++i)
            if (auto* view = pool.Get<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>>(i).View;
                view && view->GetGameObject().ActiveInHierarchy())
                tiles.push_back(view);
        return tiles;
    }

    // Must stay declared before Game: members are initialised in this order, and Game's
    // initialiser reads this pointer.
    engine::HeadlessPlatform* Platform;
    PipPathGame Game;
};

// Plays level 1 to its end, then uses the next-level control three times within one fade-in. The
// stored level must end at 2, not 4, and the black screen must still open again.
TEST(TransitionFlowTest, TheNextLevelControlUsedTwiceDuringTheFadeLeavesTheNextLevelVisible) {
    DataDirectory data;
    WriteRecord(data.Record(), 1, false);
    engine::LogCapture log;
    Program program(data);
    {
        // The automatic player exists only in this scope, so it is gone before the test starts
        // pressing controls itself. Its limit of 3600 frames is one minute of game time.
        ScreenAutoplay player(
            program.Game, [&](EMenuControl control) { return Runtime::Autoplay::FindInGameMenuControl(program.Game, control); },
            {.Levels = 1});
        for (int frame = 0; frame < 60 * 60 && !player.Done(); ++frame) program.Game.App().RunFrame();
        ASSERT_TRUE(player.Done());
    }
    engine::GameObject* next = nullptr;
    // The control need not be active as soon as the player is done, so it is looked up afresh
    // after each frame, for up to a second.
    for (int frame = 0; frame < 60 && !(next && next->ActiveInHierarchy()); ++frame) {
        program.Run(1);
        next = Runtime::Autoplay::FindInGameMenuControl(program.Game, EMenuControl::NextLevel);
    }
    ASSERT_TRUE(next && next->ActiveInHierarchy());

    // The control used, then the submit key half-way through the fade-in, then again at its end.
    const int fadeIn = static_cast<int>(Runtime::Services::SceneLoading::ProjectWindowBack::FadeInSeconds * 60.0f);
    // The first two waits add up to one frame less than the fade-in, which puts the third press
    // just before its end. With a fade-in of 30 frames they would be 15 and 14, so the presses
    // would fall at frames 0, 15 and 29. The last wait lets the transition run on.
    for (const int wait : {fadeIn / 2, fadeIn - fadeIn / 2 - 1, 200}) {
        engine::ui::BaseEventData submit;
        auto* control = Runtime::Autoplay::FindInGameMenuControl(program.Game, EMenuControl::NextLevel);
        ASSERT_TRUE(control && control->ActiveInHierarchy()) << "the menu is still under the fade";
        // Calling the button directly bypasses pointer hit-testing, so the fading screen above the
        // menu cannot intercept the press.
        control->GetComponent<engine::ui::Button>()->OnSubmit(submit);
        program.Run(wait);
    }
    // Shows that all three presses reached the handler. Without this, the single advance checked
    // below could just mean that the later ones were lost on the way.
    EXPECT_EQ(log.Count("OnNextLevelButton"), 3);
    ASSERT_TRUE(program.UntilLevelShown()) << "the next level stays under the black screen";
    auto* blackScreen = program.Game.App().Scenes().FindObjectOfType<Screens::BlackScreen::BlackScreenView>(true);
    ASSERT_NE(blackScreen, nullptr);
    EXPECT_FALSE(blackScreen->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(program.Game.App().Scenes().SceneCount(), 1);
    EXPECT_EQ(ReadRecord(data.Record()).GameData.ReferenceGameData.CurrentLevelIndex->Value(), 2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The cycle runs from 0 to 8, so 9 is the first index past its end and -1 the first before it.
// Only the index is replaced, and the correction reaches the saved record: the 40 coins remain,
// which tells this from a full reset.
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
    // In this style the child process runs the test binary afresh up to the death statement
    // instead of continuing from a bare fork, which matters when the parent may have other
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Covers a failed allocation, a standard exception with its own text, and a thrown int, which
    // has no text and so gets a fixed message. Message is a regular expression matched against the
    // child's error output, hence the escaped brackets.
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
        // The throwing handler is added only after the wait for the level, so the error comes from
        // a frame of the running game. Reaching the exit with 0 means that three frames passed
        // without ending the program, and fails the expected code of 1.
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

// Empties the player's sequence in level 2, although a first start would open level 0. The refusal
// therefore has to come from checking the levels during construction, not from loading the one
// about to be played.
TEST(TransitionFlowTest, TheGameRefusesToStartWithALevelThatCannotBeWon) {
    TempAssets assets;
    assets.Edit("levels/Level_2.json", [](nlohmann::json& j) { j["PlayerPoolSequence"]["Elements"] = nlohmann::json::array(); });
    DataDirectory data;
    try {
        PipPathGame game(std::make_unique<engine::HeadlessPlatform>(), {.DataDirectory = data.Text(), .AssetsDirectory = assets.Dir()});
        ADD_FAILURE() << "the game must not start";
    } catch (const Runtime::DataBase::General::GameCFG::ConfigLoadError& e) {
        // Only the beginning of the message is compared: the file, the field and the level must be
        // named, while the detailed reason after the colon may vary.
        EXPECT_NE(std::string(e.what()).find("Level_2.json: LevelIndex: level 2 cannot be won: "), std::string::npos) << e.what();
    }
}

TEST(TransitionFlowTest, TheCreativeModeViewShowsInTheGameSceneWhileItsPreferenceIsOn) {
    for (const int mode : {0, 1}) {
        DataDirectory data;
        Program program(data);
        // Once the splash scene has written the preference (0) and asked for the first level.
        auto& preferences = program.Game.ProjectContainer().Resolve<engine::PreferenceStore>();
        // The splash scene writes 0 itself, so a value set before that would be overwritten. The
        // default of -1 shows that nothing has been written yet.
        for (int frame = 0; frame < 30 && preferences.GetInt("CreativeMode", -1) != 0; ++frame) program.Run(1);
        ASSERT_EQ(preferences.GetInt("CreativeMode", -1), 0);
        preferences.SetInt("CreativeMode", mode);
        ASSERT_TRUE(program.UntilLevelShown()) << mode;
        // A few more frames let the view act on the preference: with 0 it removes itself when it
        // starts, and the lookup below then finds nothing.
        program.Run(3);
        auto* view = program.Game.App().Scenes().FindObjectOfType<Screens::SceneHelpers::CreativeModeView>();
        if (mode != 1) {
            EXPECT_EQ(view, nullptr) << "gone at its start";
            continue;
        }
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsEnabled);
        const std::vector<ECS::Game::Views::DominoView*> tiles = program.PoolTiles();
        ASSERT_FALSE(tiles.empty());
        // Projects the tile through the game camera. The result is optional, so it is checked
        // before use.
        const auto point = ECS::Game::Bot::TileScreenPoint(*program.Game.GameCamera(), *tiles[0]);
        ASSERT_TRUE(point.has_value());
        // The point is copied into the callback because the input is queued and not applied on
        // this line. The two frames that follow let it arrive and the highlight respond.
        program.Platform->QueueInput([p = *point](engine::Input& input) { input.SetMousePosition(p); });
        program.Run(2);
        EXPECT_TRUE(tiles[0]->Animator->GetBool("Highlight")) << "the pool tile under the pointer is highlighted";
        // The target's height stays at LockOnY even though the pointer rests on a tile elsewhere
        // on the screen.
        EXPECT_EQ(view->TargetPosition().y, view->LockOnY);
    }
}

TEST(TransitionFlowTest, TheFocusLayerOfTheGameSceneIsDrawnWhileSomethingIsInFocus) {
    DataDirectory data;
    Program program(data);
    ASSERT_TRUE(program.UntilLevelShown());
    // Focus changes go through the controller, while the view is only read, so the test covers the
    // link between the two inside the game's container.
    auto& focus = program.Game.GameContainer()->Resolve<Screens::Focus::IFocusViewController>();
    auto& layer = program.Game.GameContainer()->Resolve<Screens::Focus::FocusView>();
    EXPECT_FALSE(layer.image->GetGameObject().ActiveInHierarchy());
    const std::vector<ECS::Game::Views::DominoView*> tiles = program.PoolTiles();
    ASSERT_FALSE(tiles.empty());
    focus.Focus(tiles[0]->GetGameObject());
    // A quarter of a second, enough for the layer to reach its full shown alpha. The same wait
    // after UnfocusAll must leave it inactive, not merely transparent.
    program.Run(15);
    EXPECT_TRUE(layer.image->GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(layer.image->Alpha(), Screens::Focus::FocusView::ShownAlpha);
    focus.UnfocusAll();
    program.Run(15);
    EXPECT_FALSE(layer.image->GetGameObject().ActiveInHierarchy());
}

} // namespace
