#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioSource;

// The application's audio: the backend, the clips loaded from the resources (cached for the
// device's life) and the global listener pause. Owned by the application; outlives every
// AudioSource and clip it hands out. Main thread only.
class AudioDevice {
public:
    // `resourceRoot` is the folder clips are loaded from (assets/ of the program).
    AudioDevice(std::unique_ptr<IAudioBackend> backend, std::string resourceRoot);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The SDL2_mixer backend, or the null one (with a logged line) when no device opens.
    static std::unique_ptr<IAudioBackend> CreateDesktopBackend();

    // Loads "Sound/Fx/coin" from <root>/Sound/Fx/coin.wav (the extension is optional). Throws
    // std::runtime_error naming the file when it is missing or unreadable, and
    // std::invalid_argument for an absolute path or one that climbs out of the root.
    std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath);
    // As LoadClip, but a missing or unreadable clip answers null.
    std::shared_ptr<AudioClip> TryLoadClip(std::string_view resourcePath);
    // The file a resource path names.
    std::string ResolvePath(std::string_view resourcePath) const;

    // Pauses every source except those that ignore the listener pause.
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const { return _listenerPaused; }
    // Holds all sound while the application is minimised.
    void SetSuspended(bool suspended) { _backend->SetDeviceSuspended(suspended); }

    // Once per frame: advances the backend and forgets finished one-shots.
    void Update(double deltaSeconds);

    // The program is ending: sound stops and the backend starts closing its device while the
    // rest of the program shuts down (see IAudioBackend::BeginClose).
    void BeginClose() { _backend->BeginClose(); }

    IAudioBackend& Backend() { return *_backend; }
    const std::string& ResourceRoot() const { return _root; }

private:
    friend class AudioSource;
    void Register(AudioSource* source) { _sources.push_back(source); }
    void Unregister(AudioSource* source);

    std::unique_ptr<IAudioBackend> _backend;
    std::string _root;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clips;
    std::vector<AudioSource*> _sources;
    bool _listenerPaused = false;
};

} // namespace engine
