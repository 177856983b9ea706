/*
 * Plays the whole program on the headless platform with queued keys, gamepad buttons, taps and
 * focus losses, and checks the level, the pause pop-up and the sound switches after them. KeyRun
 * builds the program over a data directory and has helpers that run frames, read the stage, the
 * windows and the pool, and find the number key for a tile; Walking starts from it with one tile
 * placed. Queued input shows its effect only after frames have run, so the tests queue, run frames
 * and then look. Helpers that read the world need it to exist, so runs first wait until the level
 * is shown.
 */
#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSpace.h"
#include "game/bot/PoolTileChoice.h"
#include "game/bot/StageTracker.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/PlayerView.h"
#include "kelvutils/Audio/IKelvAudioSettings.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Pause/PauseButtonView.h"
#include "screens/Pause/PauseView.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/PipPathGame.h"

namespace {

using ECS::Game::Components::EGameStage;
using ECS::Game::Components::Flags::PlayerComponent;
using ECS::Game::Systems::InPoolComponent;
using ECS::Game::Views::DominoView;
using engine::EKey;
using Runtime::Composition::PipPathGame;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;
namespace Ext = ECS::Utils::Extensions::EcsExtensions;
template <class T>
using Link = ECS::Utils::Extensions::MonoLinkComponent<T>;

class DataDirectory : public ScratchDirectory {
public:
    std::string Record() const { return File("commonPlayerData"); }
};

void WriteRecord(const std::string& path, int level) {
    CommonGameData record;
    record.GameData.ValueGameData.UpdateVersionShot = 30;
    record.GameData.ValueGameData.IsTutorialMode = false;
    record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
    std::ofstream(path, std::ios::binary) << ToRecordJson(record);
}

// The program on the headless platform, played with nothing but key presses queued on the
// platform: the same path a desktop or browser key takes (Input::PressKey), no pointer at all.
struct KeyRun {
    // `level` 0 or more: the record says that level, tutorial done; else a first start.
    explicit KeyRun(const DataDirectory& data, int level = -1)
        : Platform(Prepare(data, level)),
          Game(std::unique_ptr<engine::HeadlessPlatform>(Platform), {.DataDirectory = data.Text(), .Seed = 5}),
          Tracker(Game.Config().Game->LevelConfigs()) {}
    // Called from the first member's initialiser, which puts the record on disk before Game is
    // built and can read it. The new platform is owned by Game from the next initialiser on.
    static engine::HeadlessPlatform* Prepare(const DataDirectory& data, int level) {
        if (level >= 0) WriteRecord(data.Record(), level);
        return new engine::HeadlessPlatform();
    }

    // Null until the level has its container and world. Stage, Walker, WalkerShown, PoolCount and
    // TileKey use the result unchecked, so they may be called only once it is there.
    engine::ecs::World* World() {
        engine::di::Container* container = Game.GameContainer();
        return container ? container->TryResolve<engine::ecs::World>() : nullptr;
    }
    // Asks the project container's controller, while TopWindow asks the one from the game
    // container. A window open at project level counts as covering the level, whatever windows the
    // level itself has open.
    bool Covered() { return !Game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows().Empty(); }
    std::string TopWindow() {
        engine::di::Container* container = Game.GameContainer();
        if (!container) return "";
        const auto& windows = container->Resolve<Quilvo::Interfaces::IWindowsController>().Windows();
        return windows.Empty() ? "" : windows.Peek()->Name();
    }
    EGameStage Stage() { return Ext::GetGameStageType(*World()); }
    PlayerComponent Walker() { return Ext::GetEntity<PlayerComponent>(*World()).Get<PlayerComponent>(); }
    // The position of the object on screen, not the component's numbers that Walker reads. Entry 0
    // needs a walker to exist.
    glm::vec3 WalkerShown() {
        auto& filter = World()->GetFilter<engine::ecs::Inc<Link<ECS::Game::Views::PlayerView>>>();
        return filter.Get<Link<ECS::Game::Views::PlayerView>>(0).View->GetTransform().Position();
    }
    int PoolCount() { return static_cast<int>(World()->GetFilter<engine::ecs::Inc<InPoolComponent>>().Count()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Game.App().RunFrame();
    }
    // Runs frames until `done` holds (checked after each frame); false after `limit` frames.
    bool Until(const std::function<bool()>& done, int limit = 60 * 60) {
        // A frame runs before the first check, so a condition that already holds still costs one
        // frame. The default limit is a minute at 60 frames a second.
        for (int i = 0; i < limit; ++i) {
            Game.App().RunFrame();
            if (done()) return true;
        }
        return false;
    }
    bool Shown() { return World() && !Covered() && TopWindow() != ""; }

    // The key of the pool tile the player wants (the plan's fitting tile, or with `wrong` one
    // that does not fit): its number counted from the left of the row as seen on screen.
    std::optional<EKey> TileKey(bool wrong) {
        engine::ecs::World& world = *World();
        // The tracker is brought up to date here and nowhere else, and it has to be before its
        // plan is read for the choice.
        Tracker.Update(world, Game.App().GetTime().DeltaTime());
        const auto choice = ECS::Game::Bot::ChoosePoolTile(world, Tracker.Plan());
        const DominoView* wanted = wrong ? choice.NotFitting : choice.Fitting;
        engine::Camera* camera = Game.GameCamera();
        // Having no such tile at this moment is a normal answer; PlayLevel then asks again on the
        // next frame.
        if (!wanted || !camera) return std::nullopt;
        std::vector<std::pair<float, const DominoView*>> row;
        auto& pool = world.GetFilter<engine::ecs::Inc<Link<DominoView>, InPoolComponent>>();
        for (uint32_t i = 0; i < pool.Count(); ++i) {
            const DominoView* view = pool.Get<Link<DominoView>>(i).View;
            // Hidden tiles and those about to be destroyed take no number. Counting such a tile at
            // the left end would turn the key for the first live tile from 1 into 2.
            if (!view || !view->GetGameObject().ActiveInHierarchy() || pool.GetEntity(i).Has<ECS::Game::Components::DelayedDestroyComponent>()) continue;
            if (const auto at = ECS::Game::Bot::TileScreenPoint(*camera, *view)) row.emplace_back(at->x, view);
        }
        // The filter's order need not be the order on screen, which the number keys follow.
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Place 0 gives Digit1 and place 2 gives Digit3, which relies on the digit keys having
        // consecutive values.
        for (size_t k = 0; k < row.size(); ++k)
            if (row[k].second == wanted) return static_cast<EKey>(static_cast<int>(EKey::Digit1) + static_cast<int>(k));
        return std::nullopt;
    }

    // Plays the shown level by number keys until it is won or lost; with `wrong`, the first tile
    // that does not fit goes in instead of the right one. Answers the stage it ended in.
    EGameStage PlayLevel(bool wrong) {
        bool wrongDone = false;
        int wait = 0;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            Game.App().RunFrame();
            if (!World() || Covered()) continue;
            const EGameStage stage = Stage();
            // Looked at before the wait below, so the end is answered on the frame it shows, even
            // just after a key.
            if (stage == EGameStage::GameOver || stage == EGameStage::LevelCompleted) return stage;
            if (wait > 0) {
                --wait;
                continue;
            }
            if (stage != EGameStage::GameStart && stage != EGameStage::Play && stage != EGameStage::Tutorial) continue;
            const bool makeWrong = wrong && !wrongDone;
            // While the wrong tile is still due, a frame that offers none presses nothing, so no
            // right tile goes in before it.
            if (const auto key = TileKey(makeWrong)) {
                // The key is queued after this turn's frame, so the next frame is the first that
                // can take it. With the wait at 20, the next tile is chosen on the 21st frame from
                // here at the earliest.
                Platform->QueueKey(*key);
                wrongDone = wrongDone || makeWrong;
                wait = 20; // the tile stays lifted for a moment, then flies
            }
        }
        // Only reached when 7200 frames, two minutes at 60 a second, brought neither end on an
        // uncovered level.
        return Stage();
    }

    // Not owned here: Game holds the platform. It is declared first because Game is built from it,
    // and Tracker comes after Game because it reads the level list from Game's configuration.
    engine::HeadlessPlatform* Platform;
    PipPathGame Game;
    ECS::Game::Bot::StageTracker Tracker;
};

// Covers both results and three ways to press the focused button: Enter, Space and the gamepad's
// A. The log counts show which menu control answered, not just that the stage changed.
TEST(KeysAndPauseFlowTest, KeysAlonePlayTwoLevelsRetryALostRunAndGoOnToTheNextLevel) {
    DataDirectory data; // a first start: level 0 with the tutorial stop
    engine::LogCapture log;
    KeyRun run(data);
    ASSERT_TRUE(run.Until([&] { return run.Shown(); }));

    ASSERT_EQ(run.PlayLevel(false), EGameStage::LevelCompleted) << "level 0";
    ASSERT_TRUE(run.Until([&] { return run.TopWindow() == "InGameMenu"; }));
    run.Frames(30 + 90); // the result card comes after the walk to the chest
    run.Platform->QueueKey(EKey::Enter); // the next-level button has the focus
    // Shown() comes first so that Stage() is not asked on a frame where the change of level leaves
    // no world.
    ASSERT_TRUE(run.Until([&] { return run.Shown() && run.Stage() == EGameStage::GameStart; }));
    EXPECT_EQ(log.Count("OnNextLevelButton"), 1);

    ASSERT_EQ(run.PlayLevel(true), EGameStage::GameOver) << "level 1, a wrong tile";
    run.Frames(30);
    run.Platform->QueueKey(EKey::Space); // the retry button has the focus
    ASSERT_TRUE(run.Until([&] { return run.Stage() == EGameStage::GameStart; }));
    EXPECT_EQ(log.Count("OnRestart"), 1);

    ASSERT_EQ(run.PlayLevel(false), EGameStage::LevelCompleted) << "level 1 again";
    run.Frames(30 + 90); // the result card comes after the walk to the chest
    run.Platform->QueueGamepadButton(engine::EGamepadButton::A);
    ASSERT_TRUE(run.Until([&] { return run.Shown() && run.Stage() == EGameStage::GameStart; }));
    EXPECT_EQ(log.Count("LEVEL_COMPLETED"), 2);
    EXPECT_EQ(log.Count("OnNextLevelButton"), 2);
    EXPECT_EQ(Ext::GetEntity<ECS::Game::Components::GameDataComponent>(*run.World())
                  .Get<ECS::Game::Components::GameDataComponent>()
                  .ReferenceGameData.CurrentLevelIndex->Value(),
              2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// A run of `level` walking, its first tile placed by key: what the pause tests start from.
struct Walking : KeyRun {
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow;
    // the key is therefore checked again before it is read. The last 40 frames take the walker
    // some way along.
    explicit Walking(const DataDirectory& data, int level = 0) : KeyRun(data, level) {
        EXPECT_TRUE(Until([&] { return Shown(); }));
        const auto key = TileKey(false);
        EXPECT_TRUE(key.has_value());
        if (key) Platform->QueueKey(*key);
        EXPECT_TRUE(Until([&] { return Stage() == EGameStage::Play; }));
        Frames(40);
    }
};

TEST(KeysAndPauseFlowTest, APauseFreezesTheWalkerAndResumeGoesOnFromWhereItStood) {
    for (const auto& press : std::vector<std::function<void(engine::HeadlessPlatform&)>>{
             [](engine::HeadlessPlatform& p) { p.QueueKey(EKey::Escape); },
             [](engine::HeadlessPlatform& p) { p.QueueKey(EKey::P); },
             [](engine::HeadlessPlatform& p) { p.QueueGamepadButton(engine::EGamepadButton::Start); },
             [](engine::HeadlessPlatform& p) { p.QueueFocusLoss(); }}) {
        DataDirectory data;
        Walking run(data);
        const PlayerComponent before = run.Walker();
        press(*run.Platform);
        run.Frames(2);
        ASSERT_EQ(run.TopWindow(), "Pause");
        EXPECT_EQ(run.Game.App().GetTime().TimeScale(), 0.0f);
        // Taken once the pause has set in, since the walker may still move on a frame before that.
        const PlayerComponent paused = run.Walker();
        const glm::vec3 shown = run.WalkerShown();
        EXPECT_TRUE(paused.CurrentDominoPositionIndex > before.CurrentDominoPositionIndex ||
                    paused.OvercomeProgress > before.OvercomeProgress)
            << "walking until the pause";
        run.Frames(90);
        // Compared exactly over 90 frames, a second and a half: with the time scale at 0 not even
        // a tiny step is allowed. The position on screen is checked apart from the component, as
        // either could move alone.
        EXPECT_EQ(run.Walker().CurrentDominoPositionIndex, paused.CurrentDominoPositionIndex);
        EXPECT_EQ(run.Walker().OvercomeProgress, paused.OvercomeProgress);
        EXPECT_EQ(run.WalkerShown(), shown);
        EXPECT_EQ(run.Stage(), EGameStage::Play);

        run.Platform->QueueKey(EKey::Enter); // Resume has the focus
        run.Frames(3);
        EXPECT_NE(run.TopWindow(), "Pause");
        EXPECT_EQ(run.Game.App().GetTime().TimeScale(), 1.0f);
        const PlayerComponent resumed = run.Walker();
        EXPECT_EQ(resumed.CurrentDominoPositionIndex, paused.CurrentDominoPositionIndex);
        EXPECT_GT(resumed.OvercomeProgress, paused.OvercomeProgress);
        // The upper limit catches a walker that makes up for the paused frames in one jump.
        EXPECT_LT(resumed.OvercomeProgress - paused.OvercomeProgress, 0.1f) << "goes on from where it stood";
    }
}

TEST(KeysAndPauseFlowTest, WhilePausedNeitherTapsNorKeysPlaceATileAndAFlyingTileHolds) {
    DataDirectory data;
    Walking run(data, 3); // four tiles in the pool at once
    // A tile goes, and the pause comes while it flies.
    const auto key = run.TileKey(false);
    ASSERT_TRUE(key.has_value());
    const int pool = run.PoolCount();
    run.Platform->QueueKey(*key);
    // The shrinking pool tells that the tile has left it; four more frames then put the pause in
    // the middle of its flight.
    ASSERT_TRUE(run.Until([&] { return run.PoolCount() < pool || run.PoolCount() == 0; }, 60));
    run.Frames(4);
    auto& tiles = run.World()->GetFilter<engine::ecs::Inc<Link<DominoView>, ECS::Game::Systems::PositionComponent>>();
    std::vector<std::pair<const DominoView*, glm::vec3>> placed;
    run.Platform->QueueKey(EKey::Escape);
    run.Frames(2);
    ASSERT_EQ(run.TopWindow(), "Pause");
    // Recorded after the pause has set in, or the last movement before it would be taken for
    // movement during it.
    for (uint32_t i = 0; i < tiles.Count(); ++i)
        if (const DominoView* view = tiles.Get<Link<DominoView>>(i).View; view && view->DominoViewRoot)
            placed.emplace_back(view, view->DominoViewRoot->Position());

    // Taps on every pool tile's place, and the number keys, behind the pop-up.
    const int poolPaused = run.PoolCount();
    // Gathered before the first tap, because running frames could change the pool while the loop
    // goes through it.
    std::vector<glm::vec2> points;
    auto& poolTiles = run.World()->GetFilter<engine::ecs::Inc<Link<DominoView>, InPoolComponent>>();
    for (uint32_t i = 0; i < poolTiles.Count(); ++i)
        if (const auto at = ECS::Game::Bot::TileScreenPoint(*run.Game.GameCamera(), *poolTiles.Get<Link<DominoView>>(i).View))
            points.push_back(*at);
    // Without a point the loop below would tap nothing and prove nothing.
    ASSERT_FALSE(points.empty());
    for (const glm::vec2 at : points) {
        run.Platform->QueueTap(at);
        run.Frames(3);
    }
    for (EKey digit : {EKey::Digit1, EKey::Digit2, EKey::Digit3}) {
        run.Platform->QueueKey(digit);
        run.Frames(20);
    }
    EXPECT_EQ(run.PoolCount(), poolPaused);
    EXPECT_EQ(run.TopWindow(), "Pause");
    for (const auto& [view, position] : placed) EXPECT_EQ(view->DominoViewRoot->Position(), position) << "a tile moved";
}

TEST(KeysAndPauseFlowTest, ThePopUpsSwitchesAndRestartAreReachedWithTheArrows) {
    DataDirectory data;
    engine::LogCapture log;
    Walking run(data);
    auto& settings = run.Game.ProjectContainer().Resolve<KelvUtils::KelvAudio::IKelvAudioSettings>();
    ASSERT_TRUE(settings.MusicEnabled());
    ASSERT_TRUE(settings.SoundFxEnabled());
    run.Platform->QueueKey(EKey::Escape);
    run.Frames(2);
    ASSERT_EQ(run.TopWindow(), "Pause");
    // Resume, Restart, Music, Sounds, round again at the ends.
    for (EKey key : {EKey::Up, EKey::Enter, EKey::Up, EKey::Space}) {
        // Up from Resume wraps to Sounds, where Enter turns them off; Up again reaches Music,
        // where Space does the same. The pop-up stays open, so the next Up lands on Restart.
        run.Platform->QueueKey(key);
        run.Frames(2);
    }
    EXPECT_FALSE(settings.SoundFxEnabled());
    EXPECT_FALSE(settings.MusicEnabled());
    EXPECT_EQ(run.TopWindow(), "Pause");
    for (EKey key : {EKey::Up, EKey::Enter}) {
        run.Platform->QueueKey(key);
        run.Frames(2);
    }
    EXPECT_EQ(log.Count("OnRestart"), 1);
    EXPECT_NE(run.TopWindow(), "Pause");
    EXPECT_EQ(run.Game.App().GetTime().TimeScale(), 1.0f);
    ASSERT_TRUE(run.Until([&] { return run.Stage() == EGameStage::GameStart && run.TopWindow() == "InGameMenu"; }, 30));
    EXPECT_EQ(run.Walker().CurrentDominoPositionIndex, 0);
}

TEST(KeysAndPauseFlowTest, TheArrowsWalkALiftedCursorAlongThePoolAndEnterPlaysItsTile) {
    DataDirectory data;
    KeyRun run(data, 3); // four tiles in the pool at once
    // Waits for the full pool, since the row is built once and its places are used to the end of
    // the test.
    ASSERT_TRUE(run.Until([&] { return run.Shown() && run.PoolCount() == 4; }));
    // The pool as seen, left to right.
    std::vector<std::pair<float, DominoView*>> row;
    auto& pool = run.World()->GetFilter<engine::ecs::Inc<Link<DominoView>, InPoolComponent>>();
    for (uint32_t i = 0; i < pool.Count(); ++i) {
        DominoView* view = pool.Get<Link<DominoView>>(i).View;
        row.emplace_back(ECS::Game::Bot::TileScreenPoint(*run.Game.GameCamera(), *view)->x, view);
    }
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Writes the row as one mark per tile, '^' where the tile is highlighted, so a cursor on the
    // second of four reads "_^__". Two tiles lifted at once would show as well.
    const auto lifted = [&] {
        std::string marks;
        for (const auto& [x, view] : row) marks += view->Animator->GetBool("Highlight") ? '^' : '_';
        return marks;
    };
    EXPECT_EQ(lifted(), "____");
    // Nothing is lifted at first, so the first Right lands on the leftmost tile. The fifth Right
    // stays at the end without wrapping, unlike in the pop-up, and two Lefts leave the cursor on
    // the second tile, row[1].
    const struct {
        EKey Key;
        const char* Lifted;
    } steps[] = {{EKey::Right, "^___"}, {EKey::Right, "_^__"}, {EKey::Right, "__^_"}, {EKey::Right, "___^"},
                 {EKey::Right, "___^"}, {EKey::Left, "__^_"},  {EKey::Left, "_^__"}};
    for (const auto& step : steps) {
        run.Platform->QueueKey(step.Key);
        run.Frames(2);
        EXPECT_EQ(lifted(), step.Lifted);
    }
    EXPECT_EQ(run.Stage(), EGameStage::GameStart);
    run.Platform->QueueKey(EKey::Enter);
    run.Frames(2);
    EXPECT_NE(run.Stage(), EGameStage::GameStart) << "the first choice starts the run (that tile may not fit)";
    EXPECT_FALSE(row[1].second->Animator->GetBool("Highlight")) << "the tile flies unlifted";
    bool stillInPool = false;
    // `pool` is the live filter, read again after the tile was played, while `row` still holds the
    // places from before.
    for (uint32_t i = 0; i < pool.Count(); ++i) stillInPool = stillInPool || pool.Get<Link<DominoView>>(i).View == row[1].second;
    EXPECT_FALSE(stillInPool) << "the tile under the cursor was played";
}

// Looks at a stage where the two ways to pause part: in Play both open the pop-up, at level start
// only the key does.
TEST(KeysAndPauseFlowTest, PauseKeysAndFocusLossWaitForAStageThatCanPause) {
    DataDirectory data;
    KeyRun run(data, 0);
    ASSERT_TRUE(run.Until([&] { return run.Shown(); }));
    // At level start nothing moves: a lost focus changes nothing, the pause key opens the pop-up.
    run.Platform->QueueFocusLoss();
    run.Frames(3);
    EXPECT_EQ(run.TopWindow(), "InGameMenu");
    run.Platform->QueueKey(EKey::P);
    run.Frames(3);
    EXPECT_EQ(run.TopWindow(), "Pause");
    run.Platform->QueueKey(EKey::P); // the same key closes it again
    run.Frames(3);
    EXPECT_EQ(run.TopWindow(), "InGameMenu");
    EXPECT_EQ(run.Stage(), EGameStage::GameStart);
    EXPECT_EQ(run.Game.App().GetTime().TimeScale(), 1.0f);
}

TEST(KeysAndPauseFlowTest, TheAutoplayPlayerAnswersAPauseAndPlaysOn) {
    DataDirectory data;
    engine::LogCapture log;
    KeyRun run(data, 1);
    Runtime::Autoplay::ScreenAutoplay player(
        run.Game, [&](Runtime::Autoplay::EMenuControl c) { return Runtime::Autoplay::FindInGameMenuControl(run.Game, c); },
        {.Levels = 1});
    int pausedFrames = 0;
    for (int frame = 0; frame < 60 * 120 && !player.Done(); ++frame) {
        // Frames 89, 179, 269 and so on lose the focus, queued before the frame so that it can act
        // in it. A loss at level start changes nothing, so the count below shows that some of them
        // met a walk.
        if (frame % 90 == 89) run.Platform->QueueFocusLoss();
        run.Frames(1);
        if (run.TopWindow() == "Pause") ++pausedFrames;
    }
    EXPECT_TRUE(player.Done());
    EXPECT_GT(pausedFrames, 0) << "the focus losses paused the walk";
    EXPECT_EQ(log.Count("LEVEL_COMPLETED"), 1);
}

// Where a widget shows on screen: the centre of its rectangle, in drawable pixels.
glm::vec2 CentreOf(const engine::GameObject& widget) {
    // A widget without a place fails the test and gives the point (0, 0). The function returns a
    // value, so ASSERT cannot be used here.
    const auto placement = engine::ui::Locate(widget);
    EXPECT_TRUE(placement.has_value()) << widget.Name();
    return placement ? placement->PlaneQuad().Bounds().Center() : glm::vec2(0.0f);
}

TEST(KeysAndPauseFlowTest, TheHudsPauseButtonAndThePopUpsButtonsWorkByTouchToo) {
    DataDirectory data;
    Walking run(data);
    auto& container = *run.Game.GameContainer();
    auto& button = container.Resolve<Screens::Pause::PauseButtonView>();
    ASSERT_TRUE(button.Button->GetGameObject().ActiveInHierarchy());
    run.Platform->QueueTap(CentreOf(button.Button->GetGameObject()));
    run.Frames(3);
    ASSERT_EQ(run.TopWindow(), "Pause");
    const PlayerComponent paused = run.Walker();
    // A second tap on the pause button, under the pop-up now, does nothing.
    run.Platform->QueueTap(CentreOf(button.Button->GetGameObject()));
    run.Frames(30);
    EXPECT_EQ(run.TopWindow(), "Pause");
    // The same progress after 30 frames shows that the second tap did not let the walk go on
    // behind the pop-up.
    EXPECT_EQ(run.Walker().OvercomeProgress, paused.OvercomeProgress);
    auto& popUp = container.Resolve<Screens::Pause::PauseView>();
    run.Platform->QueueTap(CentreOf(popUp.Resume->GetGameObject()));
    run.Frames(3);
    EXPECT_NE(run.TopWindow(), "Pause");
    // Index and progress are added so that a step to the next tile counts as forward even when the
    // progress starts again: 2 and 0.9 make 2.9, 3 and 0.1 make 3.1.
    EXPECT_GT(run.Walker().OvercomeProgress + run.Walker().CurrentDominoPositionIndex,
              paused.OvercomeProgress + paused.CurrentDominoPositionIndex);
}

} // namespace
