#pragma once
#include "engine/core/Template.h"
#include "game/ecs/links/LinkableView.h"

namespace ECS::Game::Views {

class DominoView;

// The pool of loose tiles: each tile sits in a slot of its own, and the slots stand in a row
// arranged by LayoutGroup.
class DominoPoolView final : public LinkableView {
public:
    engine::Transform* LayoutGroup = nullptr;
    // Builds one empty pool slot.
    engine::Template<engine::Transform> Containter;

    // Gives the tile a new slot at the end of the row (the tile keeps its local values, so it
    // shows in the slot) and remembers the slot in the tile's PoolContainer.
    void AddDomino(DominoView& dominoView);
};

} // namespace ECS::Game::Views
