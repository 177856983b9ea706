/*
 * Turns resource paths into shared clips and passes frame steps and the global pause on to the
 * sources. A load tries the cache, then checks the path, then asks the backend. Sources enter a
 * list of raw pointers when built and leave it when destroyed, so the device walks them without
 * owning them.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

AudioDevice::AudioDevice(std::unique_ptr<IAudioBackend> backend, std::string resourceRoot)
    : _backend(std::move(backend)), _root(std::move(resourceRoot)) {
    if (!_backend) throw std::invalid_argument("audio device needs a backend");
}

AudioDevice::~AudioDevice() {
    _clips.clear();
}

std::unique_ptr<IAudioBackend> AudioDevice::CreateDesktopBackend() {
    try {
        return std::make_unique<MixerAudioBackend>();
    } catch (const std::exception& e) {
        Log::Warning(fmt::format("{}; playing without sound", e.what()));
        return std::make_unique<NullAudioBackend>();
    }
}

std::string AudioDevice::ResolvePath(std::string_view resourcePath) const {
    const std::filesystem::path relative(resourcePath);
    // The root name is tested as well because on Windows "C:coin" counts as relative, yet joining
    // it could discard the resource root.
    if (resourcePath.empty() || relative.is_absolute() || relative.has_root_name())
        throw std::invalid_argument("audio clip path must be a relative resource path");
    for (const auto& part : relative)
        if (part == "..") throw std::invalid_argument("audio clip path must stay inside the resources");
    std::filesystem::path file = std::filesystem::path(_root) / relative;
    if (!file.has_extension()) file += ".wav";
    return file.string();
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(std::string_view resourcePath) {
    const std::string key(resourcePath);
    // The key is the text as given, so "Fx/coin" and "Fx/coin.wav" become two cached clips of one
    // file.
    if (const auto it = _clips.find(key); it != _clips.end()) return it->second;
    std::shared_ptr<AudioClip> clip = _backend->LoadClip(ResolvePath(resourcePath), key);
    // A load that throws does not get here, so a failed path is tried again on the next call.
    _clips.emplace(key, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioDevice::TryLoadClip(std::string_view resourcePath) {
    try {
        // std::invalid_argument is not a std::runtime_error, so a malformed path still throws
        // through this call.
        return LoadClip(resourcePath);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void AudioDevice::SetListenerPaused(bool paused) {
    if (_listenerPaused == paused) return;
    _listenerPaused = paused;
    for (AudioSource* source : _sources) source->ApplyPause();
}

void AudioDevice::Update(double deltaSeconds) {
    // The backend steps first, so sources prune against voice states that already include this
    // frame.
    _backend->Update(deltaSeconds);
    for (AudioSource* source : _sources) source->Prune();
}

void AudioDevice::Unregister(AudioSource* source) { std::erase(_sources, source); }

} // namespace engine
