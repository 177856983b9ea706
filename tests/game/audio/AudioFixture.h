/*
 * Builds an audio device that needs no sound hardware, so tests can run the audio service and then
 * inspect what reached the backend. Calls go from the service to one of two sources, on to the
 * shared device, and from there to a counting wrapper around the null backend. The device owns
 * that wrapper, while the world keeps a plain pointer to it for reading the counters.
 */
#pragma once
// A headless audio world for the service: the null backend (counting clip loads) over the game's
// committed clips, two plain sources and an in-memory preference manager.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "kelvutils/Audio/IKelvAudioSources.h"
#include "kelvutils/PlayerPrefs/InMemoryPlayerPrefsManager.h"

namespace audiotest {

inline std::string AssetsRoot() { return std::string(PIPPATH_SOURCE_DIR) + "/assets"; }

class CountingNullBackend final : public engine::IAudioBackend {
public:
    int Loads = 0;
    // Public so that tests can ask it for play counts and for the paused state of a voice.
    engine::NullAudioBackend Inner;

    std::string_view Name() const override { return "counting-null"; }
    std::unique_ptr<engine::AudioClip> LoadClip(const std::string& filePath, const std::string& resourcePath) override {
        // Counted before forwarding, so a load that fails in the inner backend counts as well.
        ++Loads;
        return Inner.LoadClip(filePath, resourcePath);
    }
    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override { return Inner.Play(clip, volume, loop); }
    void Stop(engine::VoiceId voice) override { Inner.Stop(voice); }
    void SetPaused(engine::VoiceId voice, bool paused) override { Inner.SetPaused(voice, paused); }
    void SetVolume(engine::VoiceId voice, float volume) override { Inner.SetVolume(voice, volume); }
    bool IsPlaying(engine::VoiceId voice) const override { return Inner.IsPlaying(voice); }
    void SetDeviceSuspended(bool suspended) override { Inner.SetDeviceSuspended(suspended); }
    void Update(double deltaSeconds) override { Inner.Update(deltaSeconds); }
};

class PlainSources final : public KelvUtils::KelvAudio::IKelvAudioSources {
public:
    explicit PlainSources(engine::AudioDevice& device) : Music(device), Fx(device) {}
    engine::AudioSource& MusicAudioSource() override { return Music; }
    engine::AudioSource& UiAndFxAudioSource() override { return Fx; }
    engine::AudioSource Music;
    engine::AudioSource Fx;
};

struct NullAudioWorld {
    // Not owned: the backend belongs to Device, so this pointer is good for as long as Device
    // lives.
    CountingNullBackend* Backend;
    engine::AudioDevice Device;
    PlainSources Sources{Device};
    KelvUtils::PlayerPrefs::InMemoryPlayerPrefsManager Prefs;

    NullAudioWorld() : NullAudioWorld(std::make_unique<CountingNullBackend>()) {}

private:
    // Members are initialized in declaration order, so Backend copies the raw pointer before
    // Device takes over the unique_ptr. Declaring Device ahead of Backend would leave Backend
    // null.
    explicit NullAudioWorld(std::unique_ptr<CountingNullBackend> backend)
        : Backend(backend.get()), Device(std::move(backend), AssetsRoot()) {}
};

} // namespace audiotest
