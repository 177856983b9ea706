#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class SceneManager;
}

namespace engine::ui {

struct EventSystemDesc {
    // Pixels a pressed pointer must move before a drag begins.
    float PixelDragThreshold = 10.0f;
    // Submit, cancel and move events from the navigation keys.
    bool SendNavigationEvents = true;
    // Seconds between two clicks that count as one double click.
    float MultiClickSeconds = 0.3f;
};

// Turns the frame's input into UI events, once per frame in the UiEvents stage (Process):
// - pointers: the mouse (all three buttons; hover follows the left one) or, in frames with
//   touches, each touch. Each pointer is raycast through every enabled GraphicRaycaster of the
//   scene manager, the results sorted front first (overlay before camera canvases, higher sorting
//   order, then later drawn); the first hit is the object under the pointer. Enter and exit go to
//   every object between the old and the new hover target and their common ancestor; down, up,
//   click, initialize-potential-drag, begin drag, drag, end drag and drop go to the first object
//   walking up from the hit that handles them. A drag begins once the pointer moved
//   PixelDragThreshold from the press (or at once when a handler turned UseDragThreshold off);
//   a click needs the release over the object that took the press, without a drag in between
//   that moved the press elsewhere; a cancelled (or vanished) touch neither clicks nor drops.
//   The mouse hovers before it presses, so an arrival and a press in one frame enter first.
// - navigation, after the pointers: move (arrows, d-pad) with its axis data, else submit (Enter,
//   gamepad A) or cancel (Escape, gamepad B), sent to the selected object.
// The selection: SetSelectedGameObject deselects the old object and selects the new one; a press
// on anything that does not handle selection clears it.
//
// One event system per scene manager (ForScenes finds it). Borrows the scene manager and the
// input, which outlive it. Main thread only.
class EventSystem {
public:
    EventSystem(SceneManager& scenes, const Input& input, EventSystemDesc desc = {});
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of `scenes`, or null.
    static EventSystem* ForScenes(const SceneManager& scenes);

    void Process();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Null clears the selection. Ignored (with an error logged) while a select or deselect
    // handler of this call is running.
    void SetSelectedGameObject(GameObject* object, BaseEventData* eventData = nullptr);
    bool AlreadySelecting() const { return _selecting; }
    // Selected when the event system first processes a frame with nothing selected.
    Ref<GameObject> FirstSelectedGameObject;

    // Every raycaster's hits at `eventData.Position`, front first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (the mouse's left button by default) is over a UI object.
    bool IsPointerOverGameObject(long long pointerId = -1) const;

    EventSystemDesc& Settings() { return _desc; }
    // The input it reads (the frame's, written by the platform).
    const Input& GetInput() const { return _input; }
    SceneManager& Scenes() const { return _scenes; }

private:
    PointerEventData& PointerData(long long id);
    RaycastResult FirstHit(PointerEventData& data);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled = false);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterAndExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data);
    bool SendMove();
    void SendSubmitOrCancel();
    double Now() const;

    SceneManager& _scenes;
    const Input& _input;
    EventSystemDesc _desc;
    Ref<GameObject> _selected;
    bool _selecting = false;
    bool _firstSelectedDone = false;
    std::unordered_map<long long, std::unique_ptr<PointerEventData>> _pointers;
    std::vector<RaycastResult> _results;
    std::vector<long long> _liveTouches;
};

} // namespace engine::ui
