#pragma once
// Decorations shared by the title screens: the game's logo with its domino tiles.
#include "engine/core/GameObject.h"

namespace Screens::Common {

// A domino tile of two halves with their pips, centred at `offset` from `anchor`, `size` the
// tile's width (its height is twice that), tilted by nothing (the canvas draws axis-aligned).
void MakeDomino(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset, float size, int pipsTop, int pipsBottom);

// "PIP PATH" in big letters over a row of dominoes, centred at `offset` from the top centre.
void MakeLogo(engine::GameObject& parent, glm::vec2 offset);

// A full-screen gradient-like backdrop: two bands of the sky colours and soft circles.
void MakeBackdrop(engine::GameObject& parent);

} // namespace Screens::Common
