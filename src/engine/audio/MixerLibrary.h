#pragma once
#include <SDL_mixer.h>

namespace engine {

// The SDL2_mixer functions the mixer backend uses, loaded from the shared library the first time
// a backend opens. The mixer pulls in a long chain of decoder libraries (MIDI synthesis among
// them) that a program which never opens the sound device should not load at start-up; the
// library stays loaded for the rest of the process.
struct MixerLibrary {
    static constexpr const char* FileName = "libSDL2_mixer-2.0.so.0";

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_LoadWAV) LoadWav = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;

    // The loaded library; throws std::runtime_error naming the file or the missing function.
    // A failed load is tried again on the next call.
    static const MixerLibrary& Get();
};

} // namespace engine
