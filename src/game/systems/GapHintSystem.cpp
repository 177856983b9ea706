/*
 * Rebuilds a lookup from track index to tile values on each run, then uses it to give every empty
 * place with a hint view the numbers beside it. Nothing is carried over between runs except the
 * vector's storage, so placed tiles need no notification here.
 */
#include "game/systems/GapHintSystem.h"

#include <algorithm>

#include "game/views/GapHintView.h"

namespace ECS::Game::Systems {

void GapHintSystem::Attach(World& world) {
    _track = &world.GetFilter<Inc<DominoComponent, PositionComponent, MonoLinkComponent<Views::DominoView>>,
                              Exc<DelayedDestroyComponent>>();
}

void GapHintSystem::Run() {
    const uint32_t count = _track->Count();
    int top = -1;
    for (uint32_t k = 0; k < count; ++k) top = std::max(top, _track->Get<PositionComponent>(k).Value);
    if (top < 0) return;
    // One slot beyond the highest index lets the last place read its right neighbour without a
    // bounds check: with top 5 there are 7 slots, and index 5 reads slot 6, which stays Empty.
    _byIndex.assign(static_cast<size_t>(top) + 2, DominoComponent::Empty);
    for (uint32_t k = 0; k < count; ++k) {
        const int index = _track->Get<PositionComponent>(k).Value;
        // Negative positions are left out, such as the -2 PlaceDominoSystem assigns when there is
        // no tile before the gap.
        if (index >= 0) _byIndex[static_cast<size_t>(index)] = _track->Get<DominoComponent>(k);
    }
    const auto real = [](DominoComponent d) { return !(d == DominoComponent::Empty) && !(d == DominoComponent::Finish); };
    for (uint32_t k = 0; k < count; ++k) {
        if (!(_track->Get<DominoComponent>(k) == DominoComponent::Empty)) continue;
        Views::DominoView* view = _track->Get<MonoLinkComponent<Views::DominoView>>(k).View;
        if (!view || !view->GapHints) continue;
        const int index = _track->Get<PositionComponent>(k).Value;
        if (index < 0) continue;
        const DominoComponent before = index > 0 ? _byIndex[static_cast<size_t>(index) - 1] : DominoComponent::Empty;
        const DominoComponent after = _byIndex[static_cast<size_t>(index) + 1];
        // For 3|5, an empty place, then 2|6, this shows 5 and 2; -1 stands for a side without a
        // number.
        view->GapHints->Show(real(before) ? before.SideValueB : -1, real(after) ? after.SideValueA : -1);
    }
}

} // namespace ECS::Game::Systems
