#pragma once
#include "engine/di/Inject.h"
#include "game/ecs/components/UpdateColorComponent.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// Recolours characters marked with UpdateColorComponent; nothing marks them in this game.
class UpdateUnitsColorSystem final : public Core::IEcsUpdateSystem {
public:
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    void Attach(World& world) override {
        world.GetFilter<Inc<PlayerComponent, MonoLinkComponent<Views::PlayerView>, Components::UpdateColorComponent>>();
    }
    void Run() override {}
};

} // namespace ECS::Game::Systems
