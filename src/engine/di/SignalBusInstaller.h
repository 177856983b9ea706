#pragma once
#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"
#include "engine/di/SignalBus.h"

namespace engine::di {

// Binds a SignalBus (single) into a container, and gives every container later created below it
// a bus of its own whose parent is the nearest ancestor's bus (its default response included).
// Installing twice into one container does nothing more.
class SignalBusInstaller final : public IInstaller {
public:
    explicit SignalBusInstaller(SignalBusDesc desc = {}) : _desc(desc) {}
    void InstallBindings(Container& container) override { Install(container, _desc); }
    static void Install(Container& container, SignalBusDesc desc = {});

private:
    SignalBusDesc _desc;
};

// Declares a signal on the container's bus (installers' shorthand).
template <class T>
void DeclareSignal(Container& container, const SignalDesc& desc = {}) {
    container.Resolve<SignalBus>().DeclareSignal<T>(desc);
}

} // namespace engine::di
