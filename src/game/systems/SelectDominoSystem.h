#pragma once
#include "engine/core/Input.h"
#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ecs/components/InTweenComponent.h"
#include "game/ecs/core/SceneData.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Systems {

// Turns a press of the primary pointer (mouse button 0 or a new touch) on a pool tile into a
// selection: a ray from the scene camera through the pointer finds the tile's collider. The
// first tap of a level starts play; a tap during the tutorial stop resumes it. Taps that hit no
// pool tile, taps while no gap lies ahead and taps while a placed tile is still flying to its
// gap are ignored.
class SelectDominoSystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<Core::SceneData&, engine::Input&, engine::physics::PhysicsWorld&, engine::di::SignalBus&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    SelectDominoSystem(Core::SceneData& sceneData, engine::Input& input, engine::physics::PhysicsWorld& physics,
                       engine::di::SignalBus& signals)
        : _sceneData(sceneData), _input(input), _physics(physics), _signals(signals) {}

    void Attach(World& world) override;
    void Run() override;

private:
    bool PointerPressed(glm::vec2& position) const;

    Core::SceneData& _sceneData;
    engine::Input& _input;
    engine::physics::PhysicsWorld& _physics;
    engine::di::SignalBus& _signals;
    World* _world = nullptr;
    Filter<Inc<MonoLinkComponent<Views::DominoView>, InPoolComponent>>* _pool = nullptr;
    Filter<Inc<DominoComponent, LastComponent>>* _last = nullptr;
    Filter<Inc<Components::InTweenComponent>>* _flying = nullptr;
};

} // namespace ECS::Game::Systems
