/*
 * Drives the audio service directly, without a container, and checks its effect on the two
 * sources, the backend counters and the stored preferences. Music goes to one source, while
 * effects and interface sounds share the other. Each switch is tested as a gate on new play
 * requests, not as a stop for what already sounds. The last test replaces the in-memory
 * preferences with a file-backed store, to follow the switches across a restart.
 */
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "AudioFixture.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "kelvutils/Audio/KelvAudio.h"
#include "kelvutils/PlayerPrefs/PersistancePlayerPrefsManager.h"
#include "support/ScratchDirectory.h"

namespace {

using KelvUtils::KelvAudio::KelvAudio;

// The base class is built first, so the preferences, sources and device exist before the service
// takes them.
struct ServiceWorld : audiotest::NullAudioWorld {
    KelvAudio Audio{Prefs, Sources, Device};
    ServiceWorld() { Audio.Initialize(); }
    // Asking again for the same path gives the same clip, which lets a test compare a source's
    // clip with a fresh call to this.
    std::shared_ptr<engine::AudioClip> Music() { return Device.LoadClip("Sound/Fx/music_loop"); }
};

TEST(KelvAudioTest, MusicSwitchedOffLeavesTheMusicSourceUntouchedAndSwitchingOnStartsNothing) {
    ServiceWorld w;
    w.Audio.SetMusicEnabled(false);
    w.Audio.PlayMusic(w.Music());
    // The clip is still null, so the switch is checked before the source is touched at all.
    EXPECT_EQ(w.Sources.Music.Clip(), nullptr);
    EXPECT_FALSE(w.Sources.Music.IsPlaying());

    w.Audio.SetMusicEnabled(true);
    // A request made while music was off is dropped, not remembered; it takes another PlayMusic to
    // start it.
    EXPECT_FALSE(w.Sources.Music.IsPlaying());
    w.Audio.PlayMusic(w.Music());
    EXPECT_TRUE(w.Sources.Music.IsPlaying());
    EXPECT_EQ(w.Sources.Music.Clip(), w.Music());

    // Switching off does not stop what plays; StopMusic does, whatever the switch.
    w.Audio.SetMusicEnabled(false);
    EXPECT_TRUE(w.Sources.Music.IsPlaying());
    w.Audio.StopMusic();
    EXPECT_FALSE(w.Sources.Music.IsPlaying());
}

TEST(KelvAudioTest, EffectsSwitchedOffPlayAndLoadNothingEvenForAMissingName) {
    ServiceWorld w;
    w.Audio.SetSoundFxEnabled(false);
    w.Audio.PlayFx("tile_place");
    w.Audio.PlayUi("click");
    // The switch is checked before the name is looked up, so a missing clip raises no error while
    // effects are off.
    EXPECT_NO_THROW(w.Audio.PlayUi("no_such_clip"));
    EXPECT_EQ(w.Backend->Inner.PlayCount(), 0);
    EXPECT_EQ(w.Backend->Loads, 0);

    // The effects switch does not gate the music.
    w.Audio.PlayMusic(w.Music());
    EXPECT_TRUE(w.Sources.Music.IsPlaying());
}

TEST(KelvAudioTest, PlayingTheSameEffectTwiceLoadsItOnceAndOverlapsTwoVoices) {
    ServiceWorld w;
    w.Audio.PlayFx("tile_place");
    w.Audio.PlayFx("tile_place");
    w.Audio.PlayUi("click");
    // Three plays need two loads, one for tile_place and one for click. All three voices run on
    // the shared effects source, hence three active one-shots.
    EXPECT_EQ(w.Backend->Loads, 2);
    EXPECT_EQ(w.Backend->Inner.PlayCount(), 3);
    EXPECT_EQ(w.Sources.Fx.ActiveOneShots(), 3);
    EXPECT_FALSE(w.Sources.Music.IsPlaying());

    // A one-shot runs its clip's length (0.12 s), then ends; the cache keeps the clip.
    w.Device.Update(0.5);
    EXPECT_EQ(w.Sources.Fx.ActiveOneShots(), 0);
    w.Audio.PlayFx("tile_place");
    EXPECT_EQ(w.Backend->Loads, 2);
}

TEST(KelvAudioTest, AClipThatDoesNotExistFailsWithTheFixedTextAndPlaysNothing) {
    struct Case {
        const char* Name;
        std::function<void(KelvAudio&, const std::string&)> Play;
        std::string Folder;
        std::string Clip;
    };
    // Some of these names belong to real clips in the other folder: tile_place plays through
    // PlayFx but is refused by PlayUi, and ../Fx/win must not reach the effects from the interface
    // folder.
    const Case cases[] = {
        {"ui", [](KelvAudio& a, const std::string& c) { a.PlayUi(c); }, "Sound/Ui", "no_such_clip"},
        {"fx", [](KelvAudio& a, const std::string& c) { a.PlayFx(c); }, "Sound/Fx", "no_such_clip"},
        // An effect is not an interface sound: the folders stay apart.
        {"fx name under ui", [](KelvAudio& a, const std::string& c) { a.PlayUi(c); }, "Sound/Ui", "tile_place"},
        {"climbing out", [](KelvAudio& a, const std::string& c) { a.PlayUi(c); }, "Sound/Ui", "../Fx/win"},
        {"absolute", [](KelvAudio& a, const std::string& c) { a.PlayFx(c); }, "Sound/Fx", "/etc/passwd"},
        {"empty", [](KelvAudio& a, const std::string& c) { a.PlayFx(c); }, "Sound/Fx", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world for each case starts the play count at zero, so one case cannot hide a sound
        // played by another.
        ServiceWorld w;
        try {
            c.Play(w.Audio, c.Clip);
            // Without this line a call that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // The text begins with "Ui clip" for effects too, and the folder tells them apart: the
            // fx case reads "Ui clip with name no_such_clip in path Sound/Fx does not exist".
            EXPECT_EQ(std::string(e.what()), "Ui clip with name " + c.Clip + " in path " + c.Folder + " does not exist");
        }
        EXPECT_EQ(w.Backend->Inner.PlayCount(), 0);
    }
}

TEST(KelvAudioTest, PausingTheMusicHoldsItWhileInterfaceSoundsStayAudible) {
    ServiceWorld w;
    w.Audio.PlayMusic(w.Music()); // voice 1
    w.Audio.PauseMusic();
    // Voices are numbered from 1 in the order they start, so an extra sound played earlier in this
    // test would shift the numbers used here.
    EXPECT_TRUE(w.Backend->Inner.IsPaused(1));
    w.Audio.PlayUi("click"); // voice 2
    EXPECT_FALSE(w.Backend->Inner.IsPaused(2));
    w.Device.Update(0.2);
    EXPECT_EQ(w.Sources.Fx.ActiveOneShots(), 0) << "the click played out under the pause";
    // A paused source still counts as playing, so IsPlaying cannot tell a pause from running
    // music; the backend's IsPaused can.
    EXPECT_TRUE(w.Sources.Music.IsPlaying());

    w.Audio.UnpauseMusic();
    EXPECT_FALSE(w.Backend->Inner.IsPaused(1));
}

TEST(KelvAudioTest, VolumesReachTheirOwnSourceAndANonNumberIsRefused) {
    ServiceWorld w;
    // The two volumes differ so that a swap between the sources would show.
    w.Audio.SetMusicVolume(0.25f);
    w.Audio.SetFxAndUiVolume(0.75f);
    EXPECT_FLOAT_EQ(w.Sources.Music.Volume(), 0.25f);
    EXPECT_FLOAT_EQ(w.Sources.Fx.Volume(), 0.75f);
    EXPECT_THROW(w.Audio.SetMusicVolume(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(w.Audio.SetFxAndUiVolume(std::nanf("")), std::invalid_argument);
    // A refused value must leave the earlier volume in place, so the check comes before anything
    // is assigned.
    EXPECT_FLOAT_EQ(w.Sources.Music.Volume(), 0.25f);
    EXPECT_FLOAT_EQ(w.Sources.Fx.Volume(), 0.75f);
}

TEST(KelvAudioTest, SwitchesAreReadOnceAndWrittenOnEverySet) {
    ServiceWorld w;
    EXPECT_TRUE(w.Audio.MusicEnabled()) << "an absent key reads as on";
    // Read once: a later change behind the service's back is not seen.
    w.Prefs.SetValue<bool>("musicon", false);
    // The preferences now say false while the service still answers true from its own copy.
    EXPECT_TRUE(w.Audio.MusicEnabled());

    w.Audio.SetSoundFxEnabled(false);
    EXPECT_FALSE(w.Prefs.GetValue<bool>("soundfxon"));
    EXPECT_FALSE(w.Audio.SoundFxEnabled());
}

// The inner block plays the first run of the program and the code after it the second; they share
// nothing but the file.
TEST(KelvAudioTest, SwitchesPersistThroughThePreferenceStoreAcrossRestarts) {
    ScratchDirectory dir;
    const std::string file = dir.File("preferences.json");
    {
        engine::PreferenceStore store(file);
        KelvUtils::PlayerPrefs::PersistancePlayerPrefsManager prefs(store);
        audiotest::NullAudioWorld w;
        KelvAudio audio(prefs, w.Sources, w.Device);
        audio.SetMusicEnabled(false);
        audio.SetSoundFxEnabled(true);
        // The switches are stored as integers, 0 for off and 1 for on.
        EXPECT_EQ(store.KindOf("musicon"), engine::EPreferenceKind::Int);
        // The fallback of -1 is neither stored value, so a missing key cannot pass for a switch
        // that is off.
        EXPECT_EQ(store.GetInt("musicon", -1), 0);
        EXPECT_EQ(store.GetInt("soundfxon", -1), 1);
        // Saved at once: a program that never closes cleanly (a killed tab) keeps the choice.
        const engine::PreferenceStore onDisk(file);
        EXPECT_EQ(onDisk.GetInt("musicon", -1), 0);
        EXPECT_EQ(onDisk.GetInt("soundfxon", -1), 1);
    }
    // This store is opened after the first one has been destroyed, so the values it gives were
    // read from the file.
    engine::PreferenceStore store(file);
    KelvUtils::PlayerPrefs::PersistancePlayerPrefsManager prefs(store);
    audiotest::NullAudioWorld w;
    KelvAudio audio(prefs, w.Sources, w.Device);
    EXPECT_FALSE(audio.MusicEnabled());
    EXPECT_TRUE(audio.SoundFxEnabled());
    audio.PlayMusic(w.Device.LoadClip("Sound/Fx/music_loop"));
    EXPECT_FALSE(w.Sources.Music.IsPlaying());
}

} // namespace
