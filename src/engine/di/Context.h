#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

namespace engine::di {

struct ContextDesc {
    std::string Name = "Context";
    // Run by Awake() (a scene's context starts by itself); otherwise someone calls Run().
    bool AutoRun = true;
};

// A container with its installers: the project context (no parent) or a scene context (the
// project context as parent). Run() installs the installers in the order they were added,
// then starts the container (non-lazy objects, initializables). The owner calls Tick() once per
// frame and Dispose() when the scene ends; destruction disposes too.
class Context {
public:
    explicit Context(ContextDesc desc = {}, Context* parent = nullptr);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    template <class T, class... A>
    T& AddInstaller(A&&... arguments) {
        auto installer = std::make_unique<T>(std::forward<A>(arguments)...);
        T& result = *installer;
        AddInstaller(std::move(installer));
        return result;
    }
    void AddInstaller(std::unique_ptr<IInstaller> installer);

    // Runs the context when AutoRun is set; called by the owner once the context exists.
    void Awake();
    // Throws ContainerError when already run, disposed, or when the parent is not running.
    void Run();
    void Tick();
    void Dispose();

    bool IsRunning() const;
    bool AutoRun() const { return _desc.AutoRun; }
    const std::string& Name() const { return _desc.Name; }
    Context* Parent() const { return _parent; }
    Container& GetContainer() { return _container; }

private:
    ContextDesc _desc;
    Context* _parent;
    Container _container;
    std::vector<std::unique_ptr<IInstaller>> _installers;
    bool _ran = false;
};

} // namespace engine::di
