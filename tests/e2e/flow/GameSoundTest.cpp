// What the game sounds like, heard through the null audio backend of the whole program: the clips
// a won level and a lost run start, in order, and the silence the two switches ask for.
#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "kelvutils/Audio/IKelvAudioSettings.h"
#include "kelvutils/Audio/KelvAudioSources.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/PipPathGame.h"

namespace {

using Runtime::Autoplay::AutoplayDesc;
using Runtime::Autoplay::EMenuControl;
using Runtime::Autoplay::ScreenAutoplay;
using Runtime::Composition::PipPathGame;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

// Has to run before the program is built on the same directory, since the program reads the record
// at its start. The tutorial is marked as done, so its stop does not hold up the run. The stream
// is a temporary, so the file is closed when the function returns.
void WriteRecord(const std::string& path, int level) {
    CommonGameData record;
    record.GameData.ValueGameData.UpdateVersionShot = 30;
    record.GameData.ValueGameData.IsTutorialMode = false;
    record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
    std::ofstream(path, std::ios::binary) << ToRecordJson(record);
}

// Like the record, the switches must be stored before the program is built. ASSERT needs a void
// function; when it fails it leaves only this one, and the caller goes on.
void StoreSwitches(const ScratchDirectory& data, bool music, bool sounds) {
    engine::PreferenceStore store(data.File(std::string(engine::PreferenceStore::FileName)));
    store.SetInt("musicon", music ? 1 : 0);
    store.SetInt("soundfxon", sounds ? 1 : 0);
    ASSERT_TRUE(store.Save());
}

// The program from its start on the null audio backend, played by the autoplay player.
struct HeardRun {
    HeardRun(const ScratchDirectory& data, AutoplayDesc desc) : HeardRun(data, desc, std::make_unique<engine::NullAudioBackend>()) {}

    // Plays until the player is done; answers whether it was.
    bool Play(const std::function<void()>& afterFrame = {}) {
        // At most 18000 frames, five minutes at 60 a second, so a stuck player makes the test fail
        // instead of hang.
        for (int frame = 0; frame < 60 * 60 * 5 && !Player.Done(); ++frame) {
            Game.App().RunFrame();
            if (afterFrame) afterFrame();
        }
        return Player.Done();
    }

    // What started, footsteps apart (they have a test of their own), in order.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        // Steps come at moments set by the walk, so they would fall between the other clips and
        // break an exact comparison.
        for (const std::string& clip : Audio->Played())
            if (clip.find("footstep") == std::string::npos) heard.push_back(clip);
        return heard;
    }
    int Footsteps() const {
        int n = 0;
        for (const std::string& clip : Audio->Played()) n += clip.find("footstep") != std::string::npos;
        return n;
    }

    // Not owned: the game takes the backend over, so the pointer is good only as long as Game. The
    // order of these three members matters: Audio is read from the unique_ptr before Game's
    // initialiser moves it away, and Player is built on a finished Game.
    engine::NullAudioBackend* Audio;
    PipPathGame Game;
    ScreenAutoplay Player;

private:
    HeardRun(const ScratchDirectory& data, AutoplayDesc desc, std::unique_ptr<engine::NullAudioBackend> audio)
        : Audio(audio.get()),
          Game(std::make_unique<engine::HeadlessPlatform>(), {.DataDirectory = data.Text(), .Seed = 3, .AudioBackend = std::move(audio)}),
          Player(
              Game, [this](EMenuControl control) { return Runtime::Autoplay::FindInGameMenuControl(Game, control); }, desc) {}
};

const std::string Music = "Sound/Fx/music_loop";
const std::string Take = "Sound/Fx/tile_take";
const std::string Place = "Sound/Fx/tile_place";
const std::string Wrong = "Sound/Fx/tile_wrong";

// The whole list is compared, so a clip too many fails as well as a missing or misplaced one. The
// footsteps are measured against the length of the walk instead.
TEST(GameSoundTest, AWonLevelPlaysTheMusicEachTileTakenAndLandedThenTheWinJingle) {
    ScratchDirectory data;
    WriteRecord(data.File("commonPlayerData"), 0);
    HeardRun run(data, {.Levels = 1, .WaitForTutorialStop = false});
    // How long the walker walks: frames of Play in which it moved.
    int walkingFrames = 0;
    ECS::Game::Components::Flags::PlayerComponent last{};
    ASSERT_TRUE(run.Play([&] {
        engine::di::Container* container = run.Game.GameContainer();
        auto* world = container ? container->TryResolve<engine::ecs::World>() : nullptr;
        if (!world) return;
        namespace Ext = ECS::Utils::Extensions::EcsExtensions;
        const auto player = Ext::GetEntity<ECS::Game::Components::Flags::PlayerComponent>(*world);
        if (player.IsNull()) return;
        const auto now = player.Get<ECS::Game::Components::Flags::PlayerComponent>();
        // Both values are compared, because a step to the next tile can change the index while the
        // progress happens to match.
        if (Ext::GetGameStageType(*world) == ECS::Game::Components::EGameStage::Play &&
            (now.CurrentDominoPositionIndex != last.CurrentDominoPositionIndex || now.OvercomeProgress != last.OvercomeProgress))
            ++walkingFrames;
        // Kept up in the other stages too, so the first frame of Play is compared with the frame
        // just before it.
        last = now;
    }));
    // One tile per landing: the second is taken only after the first has landed.
    const std::vector<std::string> expected = {Music, Take, Place, Take, Place, "Sound/Fx/win"};
    EXPECT_EQ(run.Heard(), expected);
    // Two footfalls per walk cycle (0.6 s at the character's walk speed 1.7).
    const double expectedSteps = walkingFrames / 60.0 * 2.0 * 1.7 / 0.6;
    // 120 walking frames are 2 s and give 2 * 2 * 1.7 / 0.6, about 11.3 steps. Fewer than 106
    // frames stay below 10, and on so short a walk the tolerance of 2 could hide missing steps.
    EXPECT_GT(expectedSteps, 10.0);
    EXPECT_NEAR(run.Footsteps(), expectedSteps, 2.0) << "the feet are heard as the walk animation puts them down";
}

// The fixed part of the list ends where the music starts again. The retried run's tiles after it
// are left open, and only its last clip is checked.
TEST(GameSoundTest, ALostRunPlaysTheWrongTileTheFallAndTheLossThenTheRetryClickAndTheMusicAgain) {
    // Level 1 offers its two tiles at once; one of them does not fit the first gap.
    ScratchDirectory data;
    WriteRecord(data.File("commonPlayerData"), 1);
    // The player looks at the lost-run card for a second, long enough to hear its jingle.
    HeardRun run(data, {.Levels = 1, .MenuDelaySeconds = 1.0f, .OneWrongMove = true, .WaitForTutorialStop = false});
    ASSERT_TRUE(run.Play());
    ASSERT_EQ(run.Player.LostRuns(), 1);
    const std::vector<std::string> heard = run.Heard();
    const std::vector<std::string> lost = {Music, Take, Wrong, "Sound/Fx/fall", "Sound/Fx/lose", "Sound/Ui/click", Music};
    // Guards the next line, which steps seven clips on from the beginning.
    ASSERT_GE(heard.size(), lost.size());
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + static_cast<long>(lost.size())), lost);
    EXPECT_EQ(heard.back(), "Sound/Fx/win") << "the retried run is won";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), Wrong), 1);
}

// Both starts share one directory and the switches are written only once, so the second start is
// silent only if the first left the stored choice alone.
TEST(GameSoundTest, WithBothSwitchesOffNothingPlaysAndTheChoiceHoldsAfterARestart) {
    ScratchDirectory data;
    WriteRecord(data.File("commonPlayerData"), 1);
    StoreSwitches(data, false, false);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // The first start also loses a run, which brings in the wrong tile, the fall and the retry
        // click. The run is rebuilt inside the loop, so the first program is gone before the
        // second starts.
        HeardRun run(data, {.Levels = 1, .OneWrongMove = start == 0, .WaitForTutorialStop = false});
        ASSERT_TRUE(run.Play());
        EXPECT_EQ(run.Audio->PlayCount(), 0);
    }
}

TEST(GameSoundTest, MusicOffLeavesTheEffectsAndSoundsOffLeavesTheMusic) {
    for (const bool music : {false, true}) {
        SCOPED_TRACE(music ? "sounds off" : "music off");
        ScratchDirectory data;
        WriteRecord(data.File("commonPlayerData"), 0);
        // The sounds switch is the opposite of the music one: false stores music off and sounds
        // on, true the reverse.
        StoreSwitches(data, music, !music);
        HeardRun run(data, {.Levels = 1, .WaitForTutorialStop = false});
        ASSERT_TRUE(run.Play());
        const std::vector<std::string> heard = run.Heard();
        if (music) {
            EXPECT_EQ(heard, std::vector<std::string>{Music}) << "with sounds off only the music";
            EXPECT_EQ(run.Footsteps(), 0);
        } else {
            EXPECT_EQ(std::count(heard.begin(), heard.end(), Music), 0);
            EXPECT_EQ(heard.back(), "Sound/Fx/win");
        }
    }
}

TEST(GameSoundTest, TheMusicFollowsItsSwitchDuringTheRunAndStopsWithTheRun) {
    ScratchDirectory data;
    WriteRecord(data.File("commonPlayerData"), 0);
    HeardRun run(data, {.Levels = 1, .WaitForTutorialStop = false});
    auto& settings = run.Game.ProjectContainer().Resolve<KelvUtils::KelvAudio::IKelvAudioSettings>();
    KelvUtils::KelvAudio::KelvAudioSources* sources = nullptr;
    const auto musicPlays = [&] {
        // The sources are looked up until a scene has them, and the pointer is then kept. Before
        // that the music counts as not playing.
        if (!sources) sources = run.Game.App().Scenes().FindObjectOfType<KelvUtils::KelvAudio::KelvAudioSources>();
        return sources && sources->MusicAudioSource().IsPlaying();
    };
    // Up to 600 frames, ten seconds at 60 a second. The loop also ends at the limit, which is why
    // the next line asserts.
    for (int frame = 0; frame < 600 && !musicPlays(); ++frame) run.Game.App().RunFrame();
    ASSERT_TRUE(musicPlays()) << "the level is on screen";
    settings.SetMusicEnabled(false);
    run.Game.App().RunFrame();
    EXPECT_FALSE(musicPlays());
    settings.SetMusicEnabled(true);
    run.Game.App().RunFrame();
    EXPECT_TRUE(musicPlays()) << "switched back on, the loop comes back";
    ASSERT_TRUE(run.Play());
    EXPECT_FALSE(musicPlays()) << "the level-completed card is quiet but for its jingle";
    // One start with the level and one when the switch came back on; finishing the level adds
    // none.
    EXPECT_EQ(std::count(run.Audio->Played().begin(), run.Audio->Played().end(), Music), 2);
}

} // namespace
