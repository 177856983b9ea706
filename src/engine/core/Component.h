#pragma once
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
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

    // This component as a behaviour, or null: what a dynamic_cast would answer, without one (the
    // object tree asks it for every component whenever an object is activated or made).
    Behaviour* AsBehaviour() const { return _asBehaviour; }

protected:
    Component() : Object("") {}
    explicit Component(Behaviour* self) : Object(""), _asBehaviour(self) {}

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    Behaviour* _asBehaviour = nullptr;
};

} // namespace engine
