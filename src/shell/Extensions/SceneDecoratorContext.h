#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

namespace Runtime::Extensions {

// Extra bindings for another scene's container: scene bindings, installers and late installers,
// installed in that order by ContextExtensions::Run.
class SceneDecoratorContext {
public:
    using SceneBinding = std::function<void(engine::di::Container&)>;

    void AddSceneBinding(SceneBinding binding) { _sceneBindings.push_back(std::move(binding)); }
    void AddInstaller(std::unique_ptr<engine::di::IInstaller> installer) { _installers.push_back(std::move(installer)); }
    void AddLateInstaller(std::unique_ptr<engine::di::IInstaller> installer) {
        _lateInstallers.push_back(std::move(installer));
    }

    void Initialize(engine::di::Container& container) { _container = &container; }
    engine::di::Container* GetContainer() const { return _container; }

    void InstallSceneBindings() {
        for (auto& binding : _sceneBindings) binding(*_container);
    }
    void InstallInstallers() {
        for (auto& installer : _installers) installer->InstallBindings(*_container);
    }
    void InstallLateInstallers() {
        for (auto& installer : _lateInstallers) installer->InstallBindings(*_container);
    }

private:
    engine::di::Container* _container = nullptr;
    std::vector<SceneBinding> _sceneBindings;
    std::vector<std::unique_ptr<engine::di::IInstaller>> _installers;
    std::vector<std::unique_ptr<engine::di::IInstaller>> _lateInstallers;
};

namespace ContextExtensions {

// Initialises the decorator with the container, then installs its scene bindings, its
// installers and its late installers, in that order.
inline void Run(SceneDecoratorContext& context, engine::di::Container& container) {
    context.Initialize(container);
    context.InstallSceneBindings();
    context.InstallInstallers();
    context.InstallLateInstallers();
}

} // namespace ContextExtensions

} // namespace Runtime::Extensions
