#pragma once
#include <mutex>

namespace engine {

// SDL's subsystem start and stop (SDL_InitSubSystem, SDL_QuitSubSystem) keep shared reference
// counts without a lock. The audio device opens on a worker thread while the main thread may
// start or stop other subsystems, so every such call of the engine that can run beside another
// thread holds this mutex.
std::mutex& SdlSubsystemLock();

} // namespace engine
