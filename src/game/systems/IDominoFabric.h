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
    // The tile is dressed before anything is drawn (a level's track: InitDominoSystem runs right
    // after InitLevelSystem, in the same tick), so its view may be made awake: its behaviours
    // wake as they are added, while the tile is fresh in the cache, rather than in a later pass.
    bool dressedBeforeDrawn = false;
};

// Makes tile entities: a new tile view, inactive unless the context says it is dressed before
// anything is drawn, linked to a new entity that holds its DominoComponent. The caller may
// overwrite the values; the view is dressed (and activated) later.
class IDominoFabric {
public:
    virtual ~IDominoFabric() = default;
    virtual Entity GetNewDomino(DominoFabricContext& context) = 0;
};

} // namespace ECS::Game::Systems
