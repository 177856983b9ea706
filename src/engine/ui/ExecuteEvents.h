#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// Delivery of events to the components implementing a handler interface H.
namespace ExecuteEvents {

// Whether `component` (a component implementing H) takes events now: behaviours only while
// active and enabled.
inline bool Receives(const Component* component) {
    if (!component || component->IsMarkedForDestroy()) return false;
    if (const Behaviour* behaviour = component->AsBehaviour()) return behaviour->IsActiveAndEnabled();
    return component->GetGameObject().ActiveInHierarchy();
}

template <class H>
bool CanHandle(const GameObject& object) {
    // Most objects have at most one handler of a kind: answer from the first without a list.
    H* first = object.GetComponent<H>();
    if (!first) return false;
    if (Receives(dynamic_cast<Component*>(first))) return true;
    for (H* handler : object.GetComponents<H>())
        if (Receives(dynamic_cast<Component*>(handler))) return true;
    return false;
}

// Calls `call(handler)` on every receiving H of `target` itself; answers whether there was one.
// A handler destroyed by an earlier one in the same delivery is skipped.
template <class H, class F>
bool Execute(GameObject* target, F&& call) {
    if (!target) return false;
    std::vector<std::pair<H*, Ref<Component>>> handlers;
    for (H* handler : target->GetComponents<H>()) handlers.emplace_back(handler, Ref<Component>(dynamic_cast<Component*>(handler)));
    bool any = false;
    for (auto& [handler, component] : handlers) {
        if (!Receives(component.Get())) continue;
        call(*handler);
        any = true;
    }
    return any;
}

// The first object from `start` up through its ancestors with a receiving H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent())
        if (CanHandle<H>(*object)) return object;
    return nullptr;
}

// Delivers to the first object, walking up from `start`, that handles H; answers that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* handler = GetEventHandler<H>(start);
    if (handler) Execute<H>(handler, std::forward<F>(call));
    return handler;
}

} // namespace ExecuteEvents
} // namespace engine::ui
