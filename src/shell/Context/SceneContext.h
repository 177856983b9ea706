#pragma once
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/di/Context.h"
#include "engine/platform/Application.h"

namespace Runtime::Context {

// The dependency-injection context of one scene, carried by a scene object whose name is the
// context's name ("[GAME CONTEXT]", "[MENU CONTEXT]"). Its parent is the project context. A
// context that runs by itself does so at its Start; the others wait for Run (the scene loading
// pipeline). While running it is ticked in the Tickables stage; it is disposed when its object
// is destroyed (with its scene).
//
// Installers must be added before Run; the project context must outlive the scene.
class SceneContext final : public engine::Behaviour {
public:
    SceneContext(engine::di::Context& parent, engine::Application& application, bool autoRun)
        : _parent(parent), _application(application), _autoRun(autoRun) {}
    ~SceneContext() override;

    template <class T, class... A>
    T& AddInstaller(A&&... arguments) {
        return GetContext().AddInstaller<T>(std::forward<A>(arguments)...);
    }
    void AddInstaller(std::unique_ptr<engine::di::IInstaller> installer) {
        GetContext().AddInstaller(std::move(installer));
    }

    // Installs the bindings and starts the container. Throws engine::di::ContainerError when the
    // context already ran or was disposed.
    void Run();
    bool IsRunning() const { return _context && _context->IsRunning(); }
    bool HasRun() const { return _ran; }
    bool AutoRun() const { return _autoRun; }
    engine::di::Container& GetContainer() { return GetContext().GetContainer(); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::di::Context& GetContext();
    void Dispose();

    engine::di::Context& _parent;
    engine::Application& _application;
    bool _autoRun;
    bool _ran = false;
    int _tickHandler = 0;
    std::unique_ptr<engine::di::Context> _context;
};

} // namespace Runtime::Context
