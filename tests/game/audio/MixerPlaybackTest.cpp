#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

#include "AudioFixture.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "kelvutils/Audio/KelvAudio.h"
#include "kelvutils/PlayerPrefs/InMemoryPlayerPrefsManager.h"

namespace {

// SDL's dummy driver plays into nothing, at the device's real pace.
TEST(MixerPlaybackTest, AnEffectPlaysToItsEndOnTheDummyDeviceWhileTheMusicLoops) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::LogCapture log;
    std::unique_ptr<engine::MixerAudioBackend> backend;
    try {
        backend = std::make_unique<engine::MixerAudioBackend>();
    } catch (const std::runtime_error& e) {
        ::unsetenv("SDL_AUDIODRIVER");
        GTEST_SKIP() << e.what();
    }
    {
        engine::AudioDevice device(std::move(backend), audiotest::AssetsRoot());
        audiotest::PlainSources sources(device);
        sources.Music.SetLoop(true);
        KelvUtils::PlayerPrefs::InMemoryPlayerPrefsManager prefs;
        KelvUtils::KelvAudio::KelvAudio audio(prefs, sources, device);
        audio.Initialize();

        audio.PlayMusic(device.LoadClip("Sound/Fx/music_loop"));
        audio.PlayFx("tile_place");
        audio.PlayUi("click");
        ASSERT_EQ(sources.Fx.ActiveOneShots(), 2);
        EXPECT_TRUE(sources.Music.IsPlaying());

        // The clips last 0.12 s and 0.045 s; the bound only keeps a broken device from hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sources.Fx.ActiveOneShots() > 0 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            device.Update(0.005);
        }
        EXPECT_EQ(sources.Fx.ActiveOneShots(), 0) << "the effects never finished";
        EXPECT_TRUE(sources.Music.IsPlaying()) << "the 6 s loop keeps going";
        audio.StopMusic();
        EXPECT_FALSE(sources.Music.IsPlaying());
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
