/*
 * Lays out the active children of an object in a centred row or grid, rewriting their local
 * positions on each call. Inactive children and those marked for destruction take no place.
 */
#include "game/views/RowLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ECS::Game::Views {

void RowLayout::Arrange() {
    engine::Transform& self = GetTransform();
    std::vector<engine::Transform*> shown;
    for (int i = 0; i < self.ChildCount(); ++i) {
        engine::Transform& child = self.GetChild(i);
        if (child.GetGameObject().ActiveSelf() && !child.GetGameObject().IsMarkedForDestroy()) shown.push_back(&child);
    }
    const int count = static_cast<int>(shown.size());
    if (count == 0) return;
    const int columns = Columns > 0 ? std::min(Columns, count) : count;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int k = 0; k < count; ++k) {
        const int row = k / columns, column = k % columns;
        // The last row of a grid is centred on its own.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        // Centres the row on zero: three in a row stand at -1, 0 and 1 times Spacing, a lone
        // seventh child at 0.
        const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(inRow - 1)) * Spacing;
        const float z = (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * RowSpacing;
        shown[static_cast<size_t>(k)]->SetLocalPosition({x, 0.0f, z});
    }
}

} // namespace ECS::Game::Views
