#pragma once
#include <memory>
#include <vector>

#include "engine/di/IInstaller.h"
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/TweenManager.h"
#include "game/ecs/core/EcsMainBootstrap.h"
#include "game/ecs/core/SceneData.h"

namespace ECS {

// The game scene's main loop as the scene context sees it: built from the world and every init
// and per-frame system bound before it (binding order is execution order), initialised, ticked
// and disposed by the context.
class EcsMainLoop final : public engine::di::IInitializable, public engine::di::ITickable, public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<engine::ecs::World&, std::vector<Core::IEcsUpdateSystem*>,
                                    std::vector<engine::ecs::IInitSystem*>, engine::tween::TweenManager&>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable, engine::di::ITickable, engine::di::IDisposable>;

    EcsMainLoop(engine::ecs::World& world, std::vector<Core::IEcsUpdateSystem*> updateSystems,
                std::vector<engine::ecs::IInitSystem*> initSystems, engine::tween::TweenManager& tweens);

    void Initialize() override { _bootstrap->Initialize(); }
    void Tick() override { _bootstrap->Tick(); }
    void Dispose() override { _bootstrap->Dispose(); }

    Core::EcsMainBootstrap& Bootstrap() { return *_bootstrap; }

private:
    std::unique_ptr<Core::EcsMainBootstrap> _bootstrap;
};

// The scene installer of the simulation: the world (built at once), the scene's SceneData, every
// system in execution order, the main loop and the tile factory. The systems need the engine
// services (time, input, scheduler, tweens, physics, random, scenes), the signal bus, the
// progress service, the three configuration assets and the view factory from a parent context;
// the in-game menu requests go out as window signals on the local layer unless a parent binds
// requests of its own.
class EcsInstaller final : public engine::di::IInstaller {
public:
    explicit EcsInstaller(Core::SceneData& sceneData) : _sceneData(sceneData) {}

    void InstallBindings(engine::di::Container& container) override;

private:
    Core::SceneData& _sceneData;
};

} // namespace ECS
