#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/MixerAlsaMessages.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SdlSubsystemLock.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

class MixerClipData final : public AudioClipData {
public:
    explicit MixerClipData(Mix_Chunk* chunk) : Chunk(chunk) {}
    ~MixerClipData() override { MixerLibrary::Get().FreeChunk(Chunk); }
    Mix_Chunk* Chunk;
};

// The mix runs in the format of the game's clips (16-bit mono at 22.05 kHz, nothing is panned):
// the mixer keeps every loaded clip converted to this format, which at 44.1 kHz stereo took four
// times their size (3.7 MB more at peak). SDL converts the mix for the device; 512 frames keep
// the period at 23 ms.
constexpr int MixFrequency = 22050, MixChannels = 1, MixFrames = 512;

int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Starts SDL's audio and makes sure a device opens before the mixer library is loaded: with its
// ~50 decoder and helper libraries it is 4-5 MB of resident pages, kept for the process's life,
// that a machine without a sound device would load only to play nothing.
const MixerLibrary& LoadMixerForADevice() {
    RouteAlsaMessagesToLog();
    {
        std::lock_guard lock(SdlSubsystemLock());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(fmt::format("Cannot start audio: {}", SDL_GetError()));
    }
    // SDL's audio subsystem is not shut down again, on failure nor in the destructor: its ALSA
    // driver's device-watch thread only notices the request on its next 100 ms tick, and waiting
    // for that would hold up whoever stops audio (and, through the subsystem lock, the program's
    // exit). The subsystem is a few idle threads; it goes with the process.
    SDL_AudioSpec wanted{}, obtained{};
    wanted.freq = MixFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MixChannels;
    // A short period: closing waits for the device thread's current one (a 23 ms period would
    // add 23 ms to a short run's exit, which waits for the worker).
    wanted.samples = 128;
    const SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (probe == 0) throw std::runtime_error(fmt::format("Cannot open the audio device: {}", SDL_GetError()));
    SDL_CloseAudioDevice(probe);
    return MixerLibrary::Get();
}

} // namespace

MixerAudioBackend::MixerAudioBackend()
    : _mixer(LoadMixerForADevice()), _channels(VoiceCount) {
    if (_mixer.OpenAudio(MixFrequency, AUDIO_S16SYS, MixChannels, MixFrames) != 0)
        throw std::runtime_error(fmt::format("Cannot open the audio device: {}", Mix_GetError()));
    _mixer.AllocateChannels(VoiceCount);
}

MixerAudioBackend::~MixerAudioBackend() {
    _mixer.HaltChannel(-1);
    _mixer.CloseAudio();
}

std::unique_ptr<AudioClip> MixerAudioBackend::LoadClip(const std::string& filePath, const std::string& resourcePath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec))
        throw std::runtime_error(fmt::format("Cannot load audio clip {}: no such file", filePath));
    Mix_Chunk* chunk = _mixer.LoadWav(filePath.c_str());
    if (!chunk) throw std::runtime_error(fmt::format("Cannot load audio clip {}: {}", filePath, Mix_GetError()));
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    _mixer.QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * std::max(channels, 1);
    const float length = frequency > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency) : 0.0f;
    return std::make_unique<AudioClip>(resourcePath, length, std::make_unique<MixerClipData>(chunk));
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    const auto channel = static_cast<int>(voice & 0xFF);
    const auto generation = static_cast<uint32_t>(voice >> 8);
    if (voice == 0 || channel >= VoiceCount || _channels[static_cast<size_t>(channel)].Generation != generation) return -1;
    return channel;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    auto* data = dynamic_cast<MixerClipData*>(clip.Data());
    if (!data) throw std::invalid_argument("audio clip was not loaded by this backend");
    const int channel = _mixer.PlayChannel(-1, data->Chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= VoiceCount) return 0;
    _mixer.Volume(channel, ToMixerVolume(volume));
    auto& state = _channels[static_cast<size_t>(channel)];
    ++state.Generation;
    state.Paused = false;
    ApplyPause(channel);
    return static_cast<VoiceId>(state.Generation) << 8 | static_cast<VoiceId>(channel);
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    _mixer.HaltChannel(channel);
    ++_channels[static_cast<size_t>(channel)].Generation;
}

void MixerAudioBackend::ApplyPause(int channel) {
    if (_suspended || _channels[static_cast<size_t>(channel)].Paused) _mixer.Pause(channel);
    else _mixer.Resume(channel);
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    _channels[static_cast<size_t>(channel)].Paused = paused;
    ApplyPause(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) _mixer.Volume(channel, ToMixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && _mixer.Playing(channel) != 0;
}

void MixerAudioBackend::SetDeviceSuspended(bool suspended) {
    _suspended = suspended;
    for (int channel = 0; channel < VoiceCount; ++channel) ApplyPause(channel);
}

} // namespace engine
