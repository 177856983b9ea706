#pragma once
#include "engine/di/Inject.h"
#include "game/systems/SystemsCommon.h"

namespace ECS::Game::Systems {

// Watches the game-over conditions; the rules that end a run live in the walk and the
// placement, so its step has nothing to do. Kept for its place in the system order.
class GameOverObserverSystem final : public Core::IEcsUpdateSystem {
public:
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    void Attach(World& world) override {
        world.GetFilter<Inc<PlayerComponent>>();
        world.GetFilter<Inc<GameStageComponent>>();
        world.GetFilter<Inc<GameDataComponent>>();
        world.GetFilter<Inc<RuntimeDataComponent>>();
    }
    void Run() override {}
};

} // namespace ECS::Game::Systems
