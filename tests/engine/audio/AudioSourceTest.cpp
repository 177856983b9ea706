/*
 * Tests clip loading and playback through AudioDevice and AudioSource on a backend that makes no
 * sound. Time moves only when a test calls Update on the device, so a clip's end can be hit
 * exactly without waiting. A source turns its settings into voices on the backend, and the tests
 * read both ends: the source's state and the backend's play count and volumes.
 */
#include "WavFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Members are destroyed in reverse order, so the device goes before the folder it loads from.
// Backend only observes: the device owns the object, and the pointer is valid as long as Device
// is.
struct AudioWorld {
    testing::WavFolder Folder;
    NullAudioBackend* Backend;
    std::unique_ptr<AudioDevice> Device;

    AudioWorld() {
        Folder.Write("Sound/Fx/click.wav", 0.5);
        Folder.Write("Sound/Music/theme.wav", 1.0);
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move below, which leaves `backend` empty.
        Backend = backend.get();
        Device = std::make_unique<AudioDevice>(std::move(backend), Folder.Root());
    }
};

TEST(AudioDeviceTest, ClipsLoadByResourcePathOnceAndMissingOnesNameTheFile) {
    AudioWorld w;
    const auto clip = w.Device->LoadClip("Sound/Fx/click");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
    EXPECT_EQ(clip->ResourcePath(), "Sound/Fx/click");
    // The second load returns the same clip object, not an equal copy.
    EXPECT_EQ(w.Device->LoadClip("Sound/Fx/click"), clip);
    EXPECT_EQ(w.Device->LoadClip("Sound/Fx/click.wav")->Length(), clip->Length());

    EXPECT_EQ(w.Device->TryLoadClip("Sound/Fx/missing"), nullptr);
    try {
        w.Device->LoadClip("Sound/Fx/missing");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(w.Folder.Root() + "/Sound/Fx/missing.wav"), std::string::npos) << e.what();
    }
    // Writes a valid header first; the next line replaces it with text, in its own scope so that
    // the file is closed before the load.
    w.Folder.Write("Sound/Fx/broken.wav", 0.0);
    { std::ofstream(w.Folder.Root() + "/Sound/Fx/broken.wav") << "not a wav"; }
    EXPECT_THROW(w.Device->LoadClip("Sound/Fx/broken"), std::runtime_error);
}

TEST(AudioDeviceTest, PathsCannotLeaveTheResourceFolder) {
    AudioWorld w;
    // The third path would end up inside the folder and is still refused: a ".." anywhere is
    // enough. So is an empty path.
    for (const char* path : {"../secret", "Sound/../../etc/passwd", "Sound/Fx/../Fx/click", "/etc/passwd", ""})
        EXPECT_THROW(w.Device->LoadClip(path), std::invalid_argument) << path;
}

TEST(AudioSourceTest, PlayStopLoopAndTheEndOfAClip) {
    AudioWorld w;
    AudioSource source(*w.Device);
    source.Play(); // no clip: nothing
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(w.Device->LoadClip("Sound/Fx/click"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    w.Device->Update(0.6);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    w.Device->Update(2.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.Play(); // restarts: still one voice
    // Counts starts, not voices: one before the loop, one looping and two after Stop. The Play
    // without a clip never reached the backend.
    EXPECT_EQ(w.Backend->PlayCount(), 4);
}

TEST(AudioSourceTest, OneShotsOverlapAndFollowTheVolume) {
    AudioWorld w;
    AudioSource source(*w.Device);
    const auto click = w.Device->LoadClip("Sound/Fx/click");
    source.SetVolume(0.8f);
    source.PlayOneShot(click, 0.5f);
    w.Device->Update(0.3);
    source.PlayOneShot(click);
    EXPECT_EQ(source.ActiveOneShots(), 2);
    EXPECT_FALSE(source.IsPlaying()); // one-shots are not the main clip
    source.SetVolume(0.5f);
    // A voice's volume is the source's times the shot's own scale, and voices already playing
    // follow a change: 0.5 * 1 for the second, 0.5 * 0.5 for the first.
    EXPECT_FLOAT_EQ(w.Backend->Volume(2), 0.5f);
    EXPECT_FLOAT_EQ(w.Backend->Volume(1), 0.25f);
    // The first shot is now at 0.6 s, past its 0.5 s; the second is at 0.3 s.
    w.Device->Update(0.3);
    EXPECT_EQ(source.ActiveOneShots(), 1);
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

TEST(AudioSourceTest, TheListenerPauseHoldsAllButSourcesThatIgnoreIt) {
    AudioWorld w;
    AudioSource music(*w.Device), effects(*w.Device);
    music.SetClip(w.Device->LoadClip("Sound/Music/theme"));
    effects.SetIgnoreListenerPause(true);
    music.Play();
    w.Device->SetListenerPaused(true);
    effects.PlayOneShot(w.Device->LoadClip("Sound/Fx/click"));
    w.Device->Update(5.0);
    EXPECT_TRUE(music.IsPlaying()) << "held, so it has not run out";
    EXPECT_EQ(effects.ActiveOneShots(), 0) << "played to its end under the pause";

    w.Device->SetListenerPaused(false);
    w.Device->Update(0.5);
    EXPECT_TRUE(music.IsPlaying());
    // A source's own pause outlasts the listener's.
    music.Pause();
    w.Device->SetListenerPaused(true);
    w.Device->SetListenerPaused(false);
    w.Device->Update(5.0);
    // A paused source still counts as playing. It has used 0.5 s of its 1 s, so the 0.6 s after
    // UnPause ends it.
    EXPECT_TRUE(music.IsPlaying());
    music.UnPause();
    w.Device->Update(0.6);
    EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioSourceTest, ASuspendedDeviceHoldsEverything) {
    AudioWorld w;
    AudioSource effects(*w.Device);
    effects.SetIgnoreListenerPause(true);
    effects.PlayOneShot(w.Device->LoadClip("Sound/Fx/click"));
    // Suspending is stronger than the listener's pause: it also holds sources that ignore that
    // one.
    w.Device->SetSuspended(true);
    w.Device->Update(5.0);
    EXPECT_EQ(effects.ActiveOneShots(), 1);
    w.Device->SetSuspended(false);
    w.Device->Update(0.6);
    EXPECT_EQ(effects.ActiveOneShots(), 0);
}

} // namespace
} // namespace engine
