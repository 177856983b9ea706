#pragma once
#include "game/systems/SystemsCommon.h"

namespace ECS::Game::Systems {

// What the tile factory is told about the place a new tile is made for.
struct DominoFabricContext {
    DominoComponent lastDominoOnScene = DominoComponent::Empty;
    DominoComponent nextDominoOnScene = DominoComponent::Empty;
    // The pool (may be null; the factory of this game does not read it).
    Filter<Inc<DominoComponent, InPoolComponent>>* inPoolDominoes = nullptr;
    // An empty place instead of a tile.
    bool isOutline = false;
};

// Makes tile entities: a new, inactive tile view linked to a new entity that holds its
// DominoComponent. The caller may overwrite the values; the view is dressed later.
class IDominoFabric {
public:
    virtual ~IDominoFabric() = default;
    virtual Entity GetNewDomino(DominoFabricContext& context) = 0;
};

} // namespace ECS::Game::Systems
