/*
 * Hands out one process-wide mutex, built on the first call.
 */
#include "engine/audio/SdlSubsystemLock.h"

namespace engine {

std::mutex& SdlSubsystemLock() {
    static std::mutex lock;
    return lock;
}

} // namespace engine
