/*
 * Opens the SDL2_mixer shared library at run time and looks up each function of the table by its
 * exported name. Get keeps the filled table in a static, so the load runs once, on the first call
 * that succeeds, and later callers share it.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

template <class Function>
void Resolve(void* library, const char* name, Function& out) {
    // The type of the field passed as out supplies the signature for the cast, so the name given
    // must belong to that field.
    out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!out) throw std::runtime_error(fmt::format("Cannot use {}: it has no {}", MixerLibrary::FileName, name));
}

MixerLibrary Load() {
    void* library = SDL_LoadObject(MixerLibrary::FileName);
    if (!library) throw std::runtime_error(fmt::format("Cannot load {}: {}", MixerLibrary::FileName, SDL_GetError()));
    MixerLibrary mixer;
    try {
        Resolve(library, "Mix_OpenAudio", mixer.OpenAudio);
        Resolve(library, "Mix_CloseAudio", mixer.CloseAudio);
        Resolve(library, "Mix_AllocateChannels", mixer.AllocateChannels);
        Resolve(library, "Mix_QuerySpec", mixer.QuerySpec);
        Resolve(library, "Mix_LoadWAV", mixer.LoadWav);
        Resolve(library, "Mix_FreeChunk", mixer.FreeChunk);
        Resolve(library, "Mix_PlayChannel", mixer.PlayChannel);
        Resolve(library, "Mix_Volume", mixer.Volume);
        Resolve(library, "Mix_HaltChannel", mixer.HaltChannel);
        Resolve(library, "Mix_Pause", mixer.Pause);
        Resolve(library, "Mix_Resume", mixer.Resume);
        Resolve(library, "Mix_Playing", mixer.Playing);
    } catch (...) {
        // A half-filled table is dropped with its library, so a retry starts from a new load.
        SDL_UnloadObject(library);
        throw;
    }
    return mixer;
}

} // namespace

const MixerLibrary& MixerLibrary::Get() {
    // A static whose initialisation throws is initialised again on the next call.
    static const MixerLibrary loaded = Load();
    return loaded;
}

} // namespace engine
