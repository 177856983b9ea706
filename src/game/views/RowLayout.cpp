#include "game/views/RowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ECS::Game::Views {

void RowLayout::Arrange() {
    engine::Transform& self = GetTransform();
    int shown = 0;
    for (int i = 0; i < self.ChildCount(); ++i)
        if (self.GetChild(i).GetGameObject().ActiveSelf() && !self.GetChild(i).GetGameObject().IsMarkedForDestroy()) ++shown;
    float x = -0.5f * Spacing * static_cast<float>(shown - 1);
    for (int i = 0; i < self.ChildCount(); ++i) {
        engine::Transform& child = self.GetChild(i);
        if (!child.GetGameObject().ActiveSelf() || child.GetGameObject().IsMarkedForDestroy()) continue;
        child.SetLocalPosition({x, 0.0f, 0.0f});
        x += Spacing;
    }
}

} // namespace ECS::Game::Views
