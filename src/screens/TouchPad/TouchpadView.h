#pragma once
#include <functional>

#include "engine/core/Template.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "quilvo/Abstracts/UiView.h"
#include "screens/TouchPad/TouchpadEvent.h"

namespace engine {
class SceneManager;
}

namespace Screens::TouchPad {

// The HUD's touch area: hands its pointer events to the actions registered by its controller.
// It receives events only while the HUD window shows it. The event system's pointer-down,
// pointer-up and drag events over its area arrive here as TouchpadEvents (the screen position
// and the world position of the pointer's current hit).
class TouchpadView final : public Quilvo::Abstracts::UiView,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler,
                           public engine::ui::IDragHandler {
public:
    using Action = std::function<void(const TouchpadEvent&)>;

    void SetDragAction(Action action) { _drag = std::move(action); }
    void SetPointerDownAction(Action action) { _pointerDown = std::move(action); }
    void SetPointerUpAction(Action action) { _pointerUp = std::move(action); }

    void OnDrag(const TouchpadEvent& event) { Call(_drag, event); }
    void OnPointerDown(const TouchpadEvent& event) { Call(_pointerDown, event); }
    void OnPointerUp(const TouchpadEvent& event) { Call(_pointerUp, event); }

    void OnDrag(engine::ui::PointerEventData& eventData) override { OnDrag(EventOf(eventData)); }
    void OnPointerDown(engine::ui::PointerEventData& eventData) override { OnPointerDown(EventOf(eventData)); }
    void OnPointerUp(engine::ui::PointerEventData& eventData) override { OnPointerUp(EventOf(eventData)); }

    // A clear full-screen area that takes the pointer.
    static engine::Template<TouchpadView> MakeTemplate(engine::SceneManager& scenes);

private:
    static TouchpadEvent EventOf(const engine::ui::PointerEventData& eventData) {
        return {.Position = eventData.Position, .RaycastWorldPosition = eventData.PointerCurrentRaycast.WorldPosition};
    }
    static void Call(const Action& action, const TouchpadEvent& event) {
        if (action) action(event);
    }
    Action _drag;
    Action _pointerDown;
    Action _pointerUp;
};

} // namespace Screens::TouchPad
