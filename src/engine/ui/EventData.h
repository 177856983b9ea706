#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class EventSystem;
class GraphicRaycaster;

enum class EPointerButton { Left, Right, Middle };
enum class EMoveDirection { Left, Up, Right, Down, None };

// One graphic under a pointer. Module and the sort fields are only meaningful during the frame
// that produced the result.
struct RaycastResult {
    Ref<GameObject> Object;
    GraphicRaycaster* Module = nullptr;
    // Along the camera ray for camera and world canvases; 0 for overlay canvases.
    float Distance = 0.0f;
    // The hit point: pixels for overlay canvases, the world point on the canvas plane otherwise.
    glm::vec3 WorldPosition{0.0f};
    glm::vec3 WorldNormal{0.0f, 0.0f, -1.0f};
    glm::vec2 ScreenPosition{0.0f};
    // Overlay canvases rank above every camera; camera and world canvases by their camera's depth.
    int ModulePriority = 0;
    int SortingOrder = 0;
    // Drawing order inside the canvas: higher is drawn later, so on top.
    int Depth = 0;

    bool IsValid() const { return Object.Get() != nullptr; }
    GameObject* GetObject() const { return Object.Get(); }
};

// What every event hands its handlers. Use() marks it consumed (callers may check Used).
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : System(system) {}
    virtual ~BaseEventData() = default;
    // The event system that sent the event; null for events made by hand.
    EventSystem* System;
    bool Used = false;
    void Use() { Used = true; }
};

// The state of one pointer (a mouse button or a touch) as the event system tracks it. Objects
// are held as Refs: a destroyed object reads null.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // -1, -2, -3 for the mouse's left, right and middle buttons; the touch id for touches.
    long long PointerId = -1;
    EPointerButton Button = EPointerButton::Left;
    glm::vec2 Position{0.0f};      // pixels, origin bottom-left
    glm::vec2 Delta{0.0f};         // since the last frame
    glm::vec2 PressPosition{0.0f}; // where the current press began
    Ref<GameObject> PointerEnter;  // the object entered last
    Ref<GameObject> PointerPress;  // the handler of the current press (down or click)
    Ref<GameObject> RawPointerPress; // the object hit when the press began
    Ref<GameObject> LastPress;
    Ref<GameObject> PointerDrag;   // the drag handler of the current press
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    // Every object that received an enter and no exit yet, the entered object first.
    std::vector<Ref<GameObject>> Hovered;
    bool EligibleForClick = false;
    bool Dragging = false;
    // A handler of initialize-potential-drag may switch this off to start dragging at once.
    bool UseDragThreshold = true;
    int ClickCount = 0;
    double ClickTime = 0.0; // unscaled seconds of the last click

    bool IsPointerMoving() const { return Delta.x != 0.0f || Delta.y != 0.0f; }
};

// A move (navigation) event: arrows or d-pad.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    glm::vec2 MoveVector{0.0f};
    EMoveDirection MoveDir = EMoveDirection::None;
};

} // namespace engine::ui
