#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/ecs/core/IEcsUpdateSystem.h"

namespace ECS::Core {

// The main loop of the game scene: one world, its init systems, its per-frame systems in the
// given order, then the removal of the one-frame components. Initialize once, Tick once per
// rendered frame, Dispose when the scene ends. A failure in a system ends that tick (the rest
// of it does not run) and reaches the caller of Tick; the next Tick starts from the first system.
class EcsMainBootstrap {
public:
    using UpdateSystems = std::vector<std::shared_ptr<IEcsUpdateSystem>>;
    using InitSystems = std::vector<std::shared_ptr<engine::ecs::IInitSystem>>;

    // `stopAllTweens` stops every running tween without completing it (called by Dispose; may be
    // empty). Throws std::invalid_argument for a null world or system.
    EcsMainBootstrap(std::shared_ptr<engine::ecs::World> world, UpdateSystems updateSystems,
                     InitSystems initSystems, std::function<void()> stopAllTweens = {});
    ~EcsMainBootstrap();
    EcsMainBootstrap(const EcsMainBootstrap&) = delete;
    EcsMainBootstrap& operator=(const EcsMainBootstrap&) = delete;

    void Initialize();
    void Tick();
    // Stops the tweens, runs every system's destroy step and destroys the world. Idempotent;
    // Tick does nothing afterwards.
    void Dispose();

    engine::ecs::World& GetWorld() const { return *_world; }
    const engine::ecs::Systems& GetSystems() const { return *_initUpdateSystems; }

private:
    std::shared_ptr<engine::ecs::World> _world;
    UpdateSystems _updateSystems;
    InitSystems _initSystems;
    std::function<void()> _stopAllTweens;
    std::unique_ptr<engine::ecs::Systems> _initUpdateSystems;
    bool _disposed = false;
};

} // namespace ECS::Core
