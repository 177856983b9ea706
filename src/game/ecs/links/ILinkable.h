#pragma once
#include <cstddef>

#include "engine/ecs/Entity.h"

namespace engine {
class Transform;
}

namespace ECS::Game::Views {

// The common interface of the views that show entities. A view and its entity are linked both
// ways: the entity holds the view (MonoLinkComponent, LinkComponent), the view its entity.
class ILinkable {
public:
    virtual ~ILinkable() = default;
    // Hash code of the view's transform.
    virtual size_t Hash() const = 0;
    virtual engine::Transform& GetTransform() const = 0;
    // The engine's instance id of the view's scene object (finds the entity of a hit object).
    virtual int EngineInstanceId() const = 0;
    // Remembers the entity; a view may add components of its own here.
    virtual void Link(engine::ecs::Entity entity) = 0;
    // Removes the view.
    virtual void Destroy() = 0;
};

} // namespace ECS::Game::Views
