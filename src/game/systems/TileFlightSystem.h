#pragma once
#include "engine/core/Time.h"
#include "engine/di/Inject.h"
#include "game/ecs/components/InTweenComponent.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Systems {

// How long a tapped tile flies from the pool to its gap (the view's move lasts as long).
inline constexpr float TileFlightSeconds = 0.5f;

// Counts down the flight of each tile with InTweenComponent by the frame time; when it has
// landed the component goes and the tile's view lands (its pool slot goes, so the pool closes
// up only now).
class TileFlightSystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<engine::Time&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    explicit TileFlightSystem(engine::Time& time) : _time(time) {}

    void Attach(World& world) override { _flying = &world.GetFilter<Inc<Components::InTweenComponent>>(); }
    void Run() override;

private:
    engine::Time& _time;
    Filter<Inc<Components::InTweenComponent>>* _flying = nullptr;
};

} // namespace ECS::Game::Systems
