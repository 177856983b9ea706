/*
 * Keeps a table of voices with the seconds each has left. LoadClip measures a WAV file, Play
 * starts a countdown from that length, and Update runs it down and drops voices that end. Calls
 * with an id no longer in the table change nothing.
 */
#include "engine/audio/NullAudioBackend.h"

#include <SDL.h>
#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

float ReadWavLength(const std::string& filePath) {
    SDL_AudioSpec wavSpec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(filePath.c_str(), &wavSpec, &buffer, &length))
        throw std::runtime_error(fmt::format("Cannot load audio clip {}: {}", filePath, SDL_GetError()));
    SDL_FreeWAV(buffer);
    // A 16-bit mono clip at 22050 Hz has 2 bytes per frame, so 88200 bytes give 88200 / 44100 = 2
    // seconds.
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(wavSpec.format) / 8) * std::max<int>(wavSpec.channels, 1);
    return wavSpec.freq > 0 ? static_cast<float>(length) / static_cast<float>(bytesPerFrame * wavSpec.freq) : 0.0f;
}

std::unique_ptr<AudioClip> NullAudioBackend::LoadClip(const std::string& filePath, const std::string& resourcePath) {
    return std::make_unique<AudioClip>(resourcePath, ReadWavLength(filePath), nullptr);
}

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Ids count up from the initial 1, which keeps 0 free to mean no voice.
    const VoiceId id = _next++;
    ++_playCount;
    _played.push_back(clip.ResourcePath());
    _voices[id] = Voice{clip.Length(), clip.Length(), std::clamp(volume, 0.0f, 1.0f), loop};
    return id;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.Paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.Volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullAudioBackend::IsPaused(VoiceId voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() && (it->second.Paused || _suspended);
}

float NullAudioBackend::Volume(VoiceId voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() ? it->second.Volume : 0.0f;
}

void NullAudioBackend::Update(double deltaSeconds) {
    if (_suspended) return;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        if (!v.Paused) v.Remaining -= deltaSeconds;
        // The overshoot is kept: with Length 0.5, a Remaining of -0.7 becomes -0.2, then 0.3. A
        // zero length is left out because adding it would never end the inner loop.
        if (v.Remaining <= 0.0 && v.Loop && v.Length > 0.0) {
            while (v.Remaining <= 0.0) v.Remaining += v.Length;
        }
        if (v.Remaining <= 0.0 && !v.Loop) it = _voices.erase(it);
        else ++it;
    }
}

} // namespace engine
