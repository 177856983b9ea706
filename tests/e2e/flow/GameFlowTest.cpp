#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "screens/GameHud/GameHoodView.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/PipPathGame.h"

namespace {

using ECS::Game::Components::EGameStage;
using Runtime::Autoplay::AutoplayDesc;
using Runtime::Autoplay::EMenuControl;
using Runtime::Autoplay::ScreenAutoplay;
using Runtime::Composition::PipPathGame;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

// The program's data directory for one test, removed afterwards.
class DataDirectory : public ScratchDirectory {
public:
    std::string Record() const { return File("commonPlayerData"); }
};

CommonGameData ReadRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    CommonGameData record;
    EXPECT_TRUE(FromRecordJson(std::string(std::istreambuf_iterator<char>(in), {}), record)) << path;
    return record;
}

void WriteRecord(const std::string& path, int level) {
    CommonGameData record;
    record.GameData.ValueGameData.UpdateVersionShot = 30;
    record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
    std::ofstream(path, std::ios::binary) << ToRecordJson(record);
}

// The program from its start, played by the autoplay player until it is done.
struct PlayedRun {
    PlayedRun(const DataDirectory& data, AutoplayDesc desc)
        : Game(std::make_unique<engine::HeadlessPlatform>(), {.DataDirectory = data.Text(), .Seed = 3}),
          Player(
              Game, [this](EMenuControl control) { return Runtime::Autoplay::FindInGameMenuControl(Game, control); }, desc) {}

    // Answers whether the player finished within `limit` frames; a few frames more let the
    // last save be written. `afterFrame`, when given, looks at the program after each frame.
    bool Play(long long limit, const std::function<void()>& afterFrame = {}) {
        for (long long frame = 0; frame < limit && !Player.Done(); ++frame) {
            Game.App().RunFrame();
            if (afterFrame) afterFrame();
        }
        for (int i = 0; i < 5; ++i) Game.App().RunFrame();
        return Player.Done();
    }

    PipPathGame Game;
    ScreenAutoplay Player;
};

constexpr long long TenMinutes = 60LL * 60 * 10;

TEST(GameFlowTest, AFirstStartPlaysAllNineLevelsThroughTheScreensWithTheTutorialStopOnce) {
    DataDirectory data;
    engine::LogCapture log;
    PlayedRun run(data, {.Levels = 9});
    // The level index of the stored record each time it changes: one save per completed level.
    std::vector<int> storedLevels;
    ASSERT_TRUE(run.Play(TenMinutes, [&] {
        CommonGameData record;
        if (!FromRecordJson(ScratchDirectory::Read(data.Record()), record)) return;
        const int level = record.GameData.ReferenceGameData.CurrentLevelIndex->Value();
        if (storedLevels.empty() || storedLevels.back() != level) storedLevels.push_back(level);
    })) << run.Player.CompletedLevels() << " levels";
    EXPECT_EQ(storedLevels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(log.Count("LEVEL_COMPLETED"), 9);
    EXPECT_EQ(log.Count("OnNextLevelButton"), 8) << "every level but the last left through the next-level button";
    EXPECT_EQ(run.Player.MenuPresses(), 8);
    EXPECT_TRUE(run.Player.TutorialStopSeen());
    EXPECT_EQ(run.Player.LostRuns(), 0);
    EXPECT_EQ(log.ErrorCount(), 0);

    const CommonGameData record = ReadRecord(data.Record());
    EXPECT_EQ(record.GameData.ValueGameData.UpdateVersionShot, 30);
    EXPECT_EQ(record.GameData.ReferenceGameData.CurrentLevelIndex->Value(), 0) << "nine levels played in a cycle";
    EXPECT_FALSE(record.GameData.ValueGameData.IsTutorialMode) << "the stop has been shown";
}

TEST(GameFlowTest, AWrongMoveEndsTheRunAndTheRetryControlPlaysTheLevelAgain) {
    // Level 1 offers its two tiles at once; one of them does not fit the first gap.
    DataDirectory data;
    WriteRecord(data.Record(), 1);
    engine::LogCapture log;
    PlayedRun run(data, {.Levels = 1, .OneWrongMove = true});
    ASSERT_TRUE(run.Play(TenMinutes));
    EXPECT_EQ(run.Player.LostRuns(), 1);
    EXPECT_EQ(log.Count("OnRestart"), 1) << "retried through the in-game menu's control";
    EXPECT_EQ(log.Count("LEVEL_COMPLETED"), 1);
    EXPECT_TRUE(log.Contains("lastDomino.SideValueB 5 ,selectedDomino.SideValueA 3 , nextDomino.SideValueA 6 , "
                             "selectedDomino.SideValueB 4"))
        << "the wrong tile was judged";
    EXPECT_EQ(ReadRecord(data.Record()).GameData.ReferenceGameData.CurrentLevelIndex->Value(), 2);
}

// What the HUD's read-outs do under the in-game menu, looked at after each frame while the menu
// is the top window of a shown level: the (stage, read-outs shown) pairs in the order they came,
// and per stage the first fault: shown beside the menu's retry or next-level content, hidden
// while the level is played, stale, or drawn over the menu (its touch pad would then take the
// menu's taps).
struct HudUnderMenu {
    std::vector<std::pair<EGameStage, bool>> Seen;
    std::map<EGameStage, std::string> Faults;

    void Check(PipPathGame& game) {
        if (!game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows().Empty()) return;
        engine::di::Container* container = game.GameContainer();
        auto* world = container ? container->TryResolve<engine::ecs::World>() : nullptr;
        if (!world) return;
        const auto& windows = container->Resolve<Quilvo::Interfaces::IWindowsController>().Windows();
        if (windows.Empty() || windows.Peek()->Name() != "InGameMenu") return;
        namespace Ext = ECS::Utils::Extensions::EcsExtensions;
        const EGameStage stage = Ext::GetGameStageType(*world);
        const auto progress = Ext::GetEntity<ECS::Game::Components::GameDataComponent>(*world);
        if (progress.IsNull()) return;
        const auto& data = progress.Get<ECS::Game::Components::GameDataComponent>().ReferenceGameData;
        const auto& hud = container->Resolve<Screens::GameHud::GameHoodView>();
        const auto& menu = container->Resolve<Screens::InGameMenu::InGameMenuView>();
        const bool shown = hud.levelIndex->GetGameObject().ActiveInHierarchy() && hud.coinsCount->GetGameObject().ActiveInHierarchy();
        if (Seen.empty() || Seen.back() != std::make_pair(stage, shown)) Seen.emplace_back(stage, shown);

        std::string& fault = Faults[stage];
        if (!fault.empty()) return;
        const bool result = menu.RetryContainer->ActiveInHierarchy() || menu.NextLevelButton->GetGameObject().ActiveInHierarchy();
        if (shown && (result || stage == EGameStage::GameOver || stage == EGameStage::LevelCompleted))
            fault = "read-outs shown beside the result";
        // A completed level's card comes after the walk to the chest: the read-outs go at once.
        else if (!shown && !result && stage != EGameStage::LevelCompleted)
            fault = "read-outs hidden during play";
        else if (!shown)
            return;
        else if (hud.levelIndex->GetText() != fmt::format("LEVEL {}", data.CurrentLevelIndex->Value() + 1))
            fault = "level shows " + hud.levelIndex->GetText();
        else if (hud.coinsCount->GetText() != std::to_string(data.Coins->Value()))
            fault = "coins show " + hud.coinsCount->GetText();
        else if (hud.GetTransform().GetSiblingIndex() > menu.GetTransform().GetSiblingIndex())
            fault = "HUD drawn over the menu";
    }
};

TEST(GameFlowTest, TheHudReadOutsShowWhileALevelIsPlayedAndGiveWayToTheResult) {
    // A first start passes the level start, the tutorial stop, the walk and the won level; a
    // wrong move at level 1 adds the lost run and the retry. Each case lists (stage, read-outs
    // shown) in the order they must come; other pairs may come between them.
    using Step = std::pair<EGameStage, bool>;
    const struct {
        int Level; // -1: a first start
        AutoplayDesc Desc;
        std::vector<Step> Steps;
    } cases[] = {
        {-1,
         {.Levels = 1},
         {{EGameStage::GameStart, true}, {EGameStage::Tutorial, true}, {EGameStage::Play, true}, {EGameStage::LevelCompleted, false}}},
        {1,
         {.Levels = 1, .OneWrongMove = true},
         {{EGameStage::GameStart, true}, // the wrong tile is the first tap: no frame of Play before it
          {EGameStage::GameOver, false},
          {EGameStage::GameStart, true},
          {EGameStage::Play, true},
          {EGameStage::LevelCompleted, false}}},
    };
    for (const auto& c : cases) {
        DataDirectory data;
        if (c.Level >= 0) WriteRecord(data.Record(), c.Level);
        PlayedRun run(data, c.Desc);
        HudUnderMenu hud;
        ASSERT_TRUE(run.Play(TenMinutes, [&] { hud.Check(run.Game); })) << c.Level;
        size_t next = 0;
        for (const Step& seen : hud.Seen)
            if (next < c.Steps.size() && seen == c.Steps[next]) ++next;
        std::string seenText;
        for (const auto& [stage, shown] : hud.Seen) seenText += fmt::format(" {}{}", static_cast<int>(stage), shown ? "+" : "-");
        EXPECT_EQ(next, c.Steps.size()) << c.Level << ": stage and read-outs seen (+ shown):" << seenText;
        for (const auto& [stage, fault] : hud.Faults) EXPECT_EQ(fault, "") << c.Level << ": stage " << static_cast<int>(stage);
    }
}

// The launcher as a process: its log lines on standard error, its exit code.
TEST(GameFlowTest, TheLauncherPlaysNineLevelsHeadlessQuietlyAndTracesOnlyWhenAsked) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "pippath";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    struct Case {
        const char* Prefix;
        const char* Options;
        bool Traces;
    };
    for (const Case& c : {Case{"", "", false}, Case{"", "--verbose", true}, Case{"PIPPATH_LOG=debug ", "", true},
                          Case{"PIPPATH_LOG=debug ", "--log warning", false}}) {
        SCOPED_TRACE(std::string(c.Prefix) + c.Options);
        DataDirectory data;
        const std::string command = std::string(c.Prefix) + "'" + program.string() + "' " + c.Options +
                                    " --headless --autoplay --levels 9 --data-dir '" + data.Text() + "' 2>&1 >/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string errors;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) errors.append(buffer, n);
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
        size_t lines = 0;
        for (size_t at = errors.find("LEVEL_COMPLETED\n"); at != std::string::npos; at = errors.find("LEVEL_COMPLETED\n", at + 1))
            ++lines;
        if (c.Traces) {
            EXPECT_EQ(lines, 9u);
            EXPECT_NE(errors.find("selectedDomino.SideValueA"), std::string::npos) << "the placements are traced";
        } else {
            EXPECT_EQ(errors, "") << "a normal run says nothing";
        }
    }
}

TEST(GameFlowTest, TheLauncherRefusesOptionsThatCannotGoTogether) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "pippath";
    for (const char* options : {"--headless --screenshot x.png", "--headless --levels 2", "--headless --window 12x", "--frames -3"}) {
        const std::string command = "'" + program.string() + "' " + options + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << options;
        EXPECT_NE(WEXITSTATUS(status), 0) << options;
    }
}

} // namespace
