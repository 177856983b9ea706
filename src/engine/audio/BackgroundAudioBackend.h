#pragma once
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace engine {

// Opens a backend on a worker thread, so that neither the device's start (loading the mixer
// library with its decoders, the driver's own start) nor a failed device holds up the window.
// The worker starts once `framesBeforeOpen` frames have run (Update calls): loading libraries
// takes the dynamic loader's lock, which the main thread also needs while it builds its first
// frame, so by default the device opens right after the first frame is shown. Until the device is open it plays silently on a null
// backend, with the same clip lengths and voice clocks; from the first Update after the open it
// plays on the device: looping voices started before move onto it (with their volume and pause),
// others finish silently. When the open throws, the error is logged once on the main thread and
// the backend stays silent.
//
// Clips load their length at once and their samples on the device the first time they play
// there (kept by the backend until the device closes). Main thread only, except `open`, which runs on the worker (it must not touch what the
// main thread uses); the destructor waits for the worker.
class BackgroundAudioBackend final : public IAudioBackend {
public:
    using Opener = std::function<std::unique_ptr<IAudioBackend>()>;

    explicit BackgroundAudioBackend(Opener open, int framesBeforeOpen = 1);
    ~BackgroundAudioBackend() override;
    BackgroundAudioBackend(const BackgroundAudioBackend&) = delete;
    BackgroundAudioBackend& operator=(const BackgroundAudioBackend&) = delete;

    std::string_view Name() const override;
    std::unique_ptr<AudioClip> LoadClip(const std::string& filePath, const std::string& resourcePath) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetDeviceSuspended(bool suspended) override;
    void Update(double deltaSeconds) override;
    // Waits for nothing: the open (if still running) and then the device's close finish on the
    // worker; the destructor joins it. An open not yet started never starts.
    void BeginClose() override;

    // The device is open and playing (false while opening and after a failed open).
    bool DeviceOpen() const { return _device != nullptr; }
    // The worker has finished, with a device or an error.
    bool Settled() const { return _adopted; }
    // Starts the open now if it has not started, blocks until it is done and adopts its result
    // (tests, and callers that must know).
    void WaitForDevice();

private:
    struct Voice {
        bool OnDevice = false;
        VoiceId Inner = 0;
        const AudioClip* Clip = nullptr;
        float Volume = 1.0f;
        bool Loop = false;
        bool Paused = false;
    };
    void Adopt();
    void StartWorker();
    IAudioBackend& Target(const Voice& voice) const { return voice.OnDevice ? *_device : *_silent; }
    // The clip's samples on the device, loaded on first use; null when they cannot be.
    const AudioClip* DeviceClip(const AudioClip& clip);

    std::unique_ptr<NullAudioBackend> _silent = std::make_unique<NullAudioBackend>();
    std::unique_ptr<IAudioBackend> _device;
    Opener _open;
    int _framesBeforeOpen;
    std::thread _worker;
    std::atomic<bool> _workerDone{false};
    std::mutex _resultMutex;
    std::unique_ptr<IAudioBackend> _opened; // the worker's result, until adopted
    std::string _error;
    bool _adopted = false;
    bool _closing = false;
    bool _suspended = false;
    std::string _name = "opening";
    std::unordered_map<VoiceId, Voice> _voices;
    // File -> its samples on the device (null when they could not be loaded); cleared before the
    // device closes.
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> _deviceClips;
    VoiceId _next = 1;
};

} // namespace engine
