#pragma once
#include "engine/core/Time.h"
#include "engine/di/Inject.h"
#include "game/systems/SystemsCommon.h"

namespace ECS::Game::Systems {

// Destroys each entity marked with DelayedDestroyComponent, and its view, once the mark's time
// has passed its delay; until then the time advances by the frame time each tick. With delay 0
// the entity goes at the first run after it was marked.
class DestroySystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<engine::Time&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    explicit DestroySystem(engine::Time& time) : _time(time) {}

    void Attach(World& world) override { _marked = &world.GetFilter<Inc<LinkComponent, DelayedDestroyComponent>>(); }
    void Run() override;

private:
    engine::Time& _time;
    Filter<Inc<LinkComponent, DelayedDestroyComponent>>* _marked = nullptr;
};

} // namespace ECS::Game::Systems
