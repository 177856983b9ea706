/*
 * Runs a container's installers once and then starts it, passing ticks and disposal straight
 * through. Binding happens entirely inside Run, so installers must be added before it, and a
 * parent context must already be running.
 */
#include "engine/di/Context.h"

#include <fmt/format.h>

namespace engine::di {

Context::Context(ContextDesc desc, Context* parent)
    : _desc(std::move(desc)), _parent(parent), _container(_desc.Name, parent ? &parent->GetContainer() : nullptr) {}

Context::~Context() { Dispose(); }

void Context::AddInstaller(std::unique_ptr<IInstaller> installer) {
    if (_ran) throw ContainerError(fmt::format("Context '{}' has already run: cannot add an installer", Name()));
    if (!installer) throw ContainerError(fmt::format("Context '{}': null installer", Name()));
    _installers.push_back(std::move(installer));
}

void Context::Awake() {
    if (_desc.AutoRun && !_ran) Run();
}

void Context::Run() {
    if (_container.IsDisposed()) throw ContainerError(fmt::format("Context '{}' is disposed", Name()));
    if (_ran) throw ContainerError(fmt::format("Context '{}' has already run", Name()));
    if (_parent && !_parent->IsRunning())
        throw ContainerError(fmt::format("Context '{}': parent context '{}' is not running", Name(), _parent->Name()));
    // Set before the installers run, so one that throws still uses up the single run and bindings
    // are never installed twice. It also makes AddInstaller throw during the loop, which keeps the
    // list from changing while it is iterated.
    _ran = true;
    for (auto& installer : _installers) installer->InstallBindings(_container);
    _container.Start();
}

void Context::Tick() { _container.Tick(); }

void Context::Dispose() { _container.Dispose(); }

bool Context::IsRunning() const { return _container.IsStarted() && !_container.IsDisposed(); }

} // namespace engine::di
