/*
 * Runs the SDK set-up once per process, remembered in a static flag.
 */
#include "shell/Installers/ZERVInstaller.h"

#include "engine/core/Log.h"

namespace Runtime::Installers {
namespace {
bool initialized = false;
}

bool ZervSdk::Initialize() {
    if (initialized) return false;
    initialized = true;
    return true;
}

bool ZervSdk::IsInitialized() { return initialized; }

void ZERVInstaller::InstallBindings(engine::di::Container&) {
    engine::Log::Debug("INIT ZERV");
    // The answer is dropped: a second install only logs again.
    ZervSdk::Initialize();
}

} // namespace Runtime::Installers
