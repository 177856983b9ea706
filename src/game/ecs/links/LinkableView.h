#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ecs/Entity.h"
#include "game/ecs/links/ILinkable.h"

namespace ECS::Game::Views {

// The scene-component base of the views that show entities. Link remembers the entity; Destroy
// destroys the view's whole scene object (at the end of the frame), also when called as the
// component's own Destroy. Both may be overridden.
class LinkableView : public engine::Behaviour, public ILinkable {
public:
    size_t Hash() const override { return std::hash<const engine::Transform*>{}(&GetTransform()); }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    int EngineInstanceId() const override { return GetGameObject().InstanceId(); }
    void Link(engine::ecs::Entity entity) override { Entity = entity; }
    void Destroy() override { engine::Destroy(GetGameObject()); }

    engine::ecs::Entity Entity;
};

} // namespace ECS::Game::Views
