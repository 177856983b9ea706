#pragma once
#include <vector>

#include "engine/di/Inject.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Systems {

// Shows on each empty place of the track the numbers its neighbours ask for: side B of the tile
// before it and side A of the tile after it (none where that neighbour is empty or missing).
// Presentation only: the fit rule itself is PlaceDominoSystem's.
class GapHintSystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    void Attach(World& world) override;
    void Run() override;

private:
    Filter<Inc<DominoComponent, PositionComponent, MonoLinkComponent<Views::DominoView>>, Exc<DelayedDestroyComponent>>* _track =
        nullptr;
    std::vector<DominoComponent> _byIndex;
};

} // namespace ECS::Game::Systems
