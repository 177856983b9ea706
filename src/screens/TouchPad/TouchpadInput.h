#pragma once
#include "engine/ecs/World.h"
#include "screens/TouchPad/TouchpadEvent.h"

namespace Screens::TouchPad {

// Turns the touch pad's pointer events into input entities of the ECS world (the three pointer
// components are one-frame components). Starts disarmed.
//
// - Drag, armed or not: a new entity with PointerDragComponent at the raycast's world x and y
//   (Delta stays zero).
// - Pointer down, armed only: a new entity with PointerDownComponent at the screen position;
//   then the character entity's RemapPointComponent.Input is set to the raycast's world x and y
//   (the component is added when missing; its Position is left alone) and the add-event marker
//   of RemapPointComponent is put on it. Without a character entity only the first step runs.
// - Pointer up, armed only: a new entity with PointerUpComponent at the screen position.
class TouchpadInput {
public:
    explicit TouchpadInput(engine::ecs::World& world) : _world(world) {}

    void SetActive(bool value) { _active = value; }
    bool IsActive() const { return _active; }

    void OnDrag(const TouchpadEvent& event);
    void OnPointerDown(const TouchpadEvent& event);
    void OnPointerUp(const TouchpadEvent& event);

private:
    engine::ecs::World& _world;
    bool _active = false;
};

} // namespace Screens::TouchPad
