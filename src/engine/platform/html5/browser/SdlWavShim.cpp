// The browser build has no SDL library, yet the null audio backend measures clips with
// SDL_LoadWAV. These entry points serve that call (and only it) from our own WAV reader:
// SDL_RWFromFile keeps the path, SDL_LoadWAV_RW decodes it to signed 16-bit samples.
#include "engine/platform/html5/WavFile.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

std::string& LastError() {
    static std::string error;
    return error;
}

int ClosePath(SDL_RWops* ops) {
    delete static_cast<std::string*>(ops->hidden.unknown.data1);
    delete ops;
    return 0;
}

} // namespace

extern "C" {

SDL_RWops* SDL_RWFromFile(const char* file, const char*) {
    auto* ops = new SDL_RWops{};
    ops->close = ClosePath;
    ops->hidden.unknown.data1 = new std::string(file ? file : "");
    return ops;
}

SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* format, Uint8** buffer, Uint32* length) {
    if (!src || !format || !buffer || !length) {
        LastError() = "SDL_LoadWAV_RW: missing argument";
        return nullptr;
    }
    const std::string path = *static_cast<std::string*>(src->hidden.unknown.data1);
    if (freesrc) src->close(src);
    try {
        const engine::WavData wav = engine::ReadWavFile(path);
        const size_t channels = wav.Channels.size(), frames = wav.FrameCount();
        auto* samples = static_cast<Sint16*>(std::malloc(std::max<size_t>(frames * channels, 1) * sizeof(Sint16)));
        for (size_t f = 0; f < frames; ++f)
            for (size_t c = 0; c < channels; ++c)
                samples[f * channels + c] = static_cast<Sint16>(std::clamp(wav.Channels[c][f], -1.0f, 1.0f) * 32767.0f);
        *format = SDL_AudioSpec{};
        format->freq = wav.SampleRate;
        format->format = AUDIO_S16LSB;
        format->channels = static_cast<Uint8>(channels);
        *buffer = reinterpret_cast<Uint8*>(samples);
        *length = static_cast<Uint32>(frames * channels * sizeof(Sint16));
        return format;
    } catch (const std::exception& e) {
        LastError() = e.what();
        return nullptr;
    }
}

void SDL_FreeWAV(Uint8* buffer) { std::free(buffer); }

const char* SDL_GetError(void) { return LastError().c_str(); }

} // extern "C"
