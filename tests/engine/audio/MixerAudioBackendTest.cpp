/*
 * Runs the audio device and sources on the real mixer backend, with SDL's dummy driver in place of
 * sound hardware. The first test checks that the library's functions resolve; the second plays,
 * pauses and stops a clip through the same classes a game would use.
 */
#include "WavFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MixerLibrary.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The mixer is loaded when a backend opens, not linked: every function it needs must resolve.
TEST(MixerAudioBackendTest, LoadsTheMixerLibraryWithEveryFunction) {
    const MixerLibrary& mixer = MixerLibrary::Get();
    EXPECT_EQ(&mixer, &MixerLibrary::Get());
    // The functions have different types, so they are cast to one pointer type to be checked in a
    // loop.
    for (const void* function : {reinterpret_cast<const void*>(mixer.OpenAudio), reinterpret_cast<const void*>(mixer.LoadWav),
                                 reinterpret_cast<const void*>(mixer.PlayChannel), reinterpret_cast<const void*>(mixer.Playing)})
        EXPECT_NE(function, nullptr);
}

// SDL's dummy audio driver: a real mixer on a device that plays into nothing.
TEST(MixerAudioBackendTest, PlaysPausesAndStopsOnTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::WavFolder folder;
    // No test clock drives this backend, so the clip is long enough not to end while the checks
    // run.
    folder.Write("Sound/Fx/long.wav", 2.0);
    std::unique_ptr<MixerAudioBackend> backend;
    try {
        backend = std::make_unique<MixerAudioBackend>();
    } catch (const std::runtime_error& e) {
        // A machine where the mixer cannot open skips the test instead of failing it.
        GTEST_SKIP() << e.what();
    }
    AudioDevice device(std::move(backend), folder.Root());
    AudioSource source(device);
    const auto clip = device.LoadClip("Sound/Fx/long");
    EXPECT_NEAR(clip->Length(), 2.0f, 0.05f);
    EXPECT_THROW(device.LoadClip("Sound/Fx/none"), std::runtime_error);

    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(clip);
    source.PlayOneShot(clip);
    EXPECT_EQ(source.ActiveOneShots(), 2);
    device.SetListenerPaused(true);
    EXPECT_TRUE(source.IsPlaying());
    device.SetListenerPaused(false);
    // Stop ends only the main clip; one-shots play on.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ActiveOneShots(), 2);
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace engine
