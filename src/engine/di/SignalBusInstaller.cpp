/*
 * Gives a container its own SignalBus and hooks its sub-containers so each gets one too, linked to
 * the bus found above it.
 */
#include "engine/di/SignalBusInstaller.h"

namespace engine::di {

namespace {
void BindLocalBus(Container& container, SignalBusDesc desc) {
    container.Bind<SignalBus>()
        .FromMethod([desc](Container& holder) {
            // The search starts one container up, because resolving from holder would ask for the
            // very bus being built here; a root gets a null parent.
            SignalBus* parent = holder.Parent() ? holder.Parent()->TryResolve<SignalBus>() : nullptr;
            SignalBusDesc own = desc;
            if (parent) own.DefaultMissingSubscriber = parent->DefaultMissingSubscriber();
            return std::make_unique<SignalBus>(own, parent);
        })
        .AsSingle();
}
} // namespace

void SignalBusInstaller::Install(Container& container, SignalBusDesc desc) {
    if (container.HasBinding<SignalBus>({}, ESource::Local)) return;
    BindLocalBus(container, desc);
    container.AddSubContainerHook([desc](Container& child) {
        if (!child.HasBinding<SignalBus>({}, ESource::Local)) BindLocalBus(child, desc);
    });
}

} // namespace engine::di
