#pragma once
#include <functional>

#include "quilvo/Abstracts/UiView.h"
#include "screens/TouchPad/TouchpadEvent.h"

namespace Screens::TouchPad {

// The HUD's touch area: hands its pointer events to the actions registered by its controller.
// It receives events only while the HUD window shows it.
class TouchpadView final : public Quilvo::Abstracts::UiView {
public:
    using Action = std::function<void(const TouchpadEvent&)>;

    void SetDragAction(Action action) { _drag = std::move(action); }
    void SetPointerDownAction(Action action) { _pointerDown = std::move(action); }
    void SetPointerUpAction(Action action) { _pointerUp = std::move(action); }

    void OnDrag(const TouchpadEvent& event) { Call(_drag, event); }
    void OnPointerDown(const TouchpadEvent& event) { Call(_pointerDown, event); }
    void OnPointerUp(const TouchpadEvent& event) { Call(_pointerUp, event); }

private:
    static void Call(const Action& action, const TouchpadEvent& event) {
        if (action) action(event);
    }
    Action _drag;
    Action _pointerDown;
    Action _pointerUp;
};

} // namespace Screens::TouchPad
