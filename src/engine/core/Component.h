#pragma once
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject, which owns it. Made only through GameObject::AddComponent.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    // Marks this component for removal at the end of the frame. A Transform cannot be destroyed
    // on its own (logged as an error); destroy its game object instead.
    void Destroy() override;

protected:
    Component() : Object("") {}

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;
};

} // namespace engine
