#include "game/ecs/core/EcsMainBootstrap.h"

#include <algorithm>
#include <stdexcept>

#include "game/ecs/components/UIdComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"

namespace ECS::Core {

using engine::ecs::Inc;

EcsMainBootstrap::EcsMainBootstrap(std::shared_ptr<engine::ecs::World> world, UpdateSystems updateSystems,
                                   InitSystems initSystems, std::function<void()> stopAllTweens)
    : _world(std::move(world)), _updateSystems(std::move(updateSystems)), _initSystems(std::move(initSystems)),
      _stopAllTweens(std::move(stopAllTweens)) {
    if (!_world) throw std::invalid_argument("EcsMainBootstrap needs a world");
    _initUpdateSystems = std::make_unique<engine::ecs::Systems>(*_world);
    for (auto& system : _initSystems) {
        if (!system) throw std::invalid_argument("EcsMainBootstrap got a null system");
        _initUpdateSystems->Add(*system);
    }
    for (auto& system : _updateSystems) {
        if (!system) throw std::invalid_argument("EcsMainBootstrap got a null system");
        // A system that is both an init and a per-frame system comes in both lists: add it once.
        const auto& added = _initUpdateSystems->All();
        if (std::find(added.begin(), added.end(), static_cast<engine::ecs::ISystem*>(system.get())) == added.end())
            _initUpdateSystems->Add(*system);
    }
    ::ECS::Utils::Extensions::EcsExtensions::DeclareOneFrameEvents(*_initUpdateSystems);
}

EcsMainBootstrap::~EcsMainBootstrap() = default;

void EcsMainBootstrap::Initialize() {
    // Exists before any system runs, so that entities can be found by id from the start.
    _world->GetFilter<Inc<Game::Components::UIdComponent>>();
    _initUpdateSystems->Init();
}

void EcsMainBootstrap::Tick() {
    if (_disposed) return;
    _initUpdateSystems->Run();
}

void EcsMainBootstrap::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_stopAllTweens) _stopAllTweens();
    _initUpdateSystems->Destroy();
    _world->Destroy();
}

} // namespace ECS::Core
