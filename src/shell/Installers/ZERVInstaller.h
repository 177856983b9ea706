#pragma once
#include "engine/di/IInstaller.h"

namespace Runtime::Installers {

// The publisher SDK (ads, analytics, privacy) is not part of this build: its core set-up is a
// local stand-in that records the set-up and sends nothing anywhere.
class ZervSdk {
public:
    ZervSdk() = delete;
    // Answers false when the set-up already ran in this process.
    static bool Initialize();
    static bool IsInitialized();
};

// Logs "INIT ZERV", then runs the SDK's core set-up. Binds nothing.
class ZERVInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Runtime::Installers
