/*
 * Turns mouse, touch and navigation input into events on UI objects, one round per Process call.
 * Process updates the layout of the root canvases before it raycasts, then handles either touches
 * or the mouse, and navigation last. The state of a pointer lives in _pointers between calls: a
 * raycast stores the current hit in it, and the hover, press and drag steps read and change it in
 * turn. The selected object is separate state, changed through SetSelectedGameObject, and it
 * receives the navigation events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::ui {
namespace {

// Live systems, not owned: the constructor adds itself and the destructor removes itself, which is
// how ForScenes can find one.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The UI registries are shared by all scene managers, so each use is filtered by manager identity.
// The component's object must be in a scene, as the scene is dereferenced unchecked.
bool SameScenes(const Component& component, const SceneManager& scenes) {
    return &component.GetGameObject().GetScene()->Manager() == &scenes;
}

// The nearest shared ancestor, where an object counts as its own ancestor: for a child and its
// parent the result is the parent. Null when either is null or they are in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

// Later fields decide only when the earlier ones tie. Higher values win, except for distance,
// where the nearer hit does; full ties keep raycaster order through the stable sort.
bool RanksBefore(const RaycastResult& a, const RaycastResult& b) {
    if (a.ModulePriority != b.ModulePriority) return a.ModulePriority > b.ModulePriority;
    if (a.SortingOrder != b.SortingOrder) return a.SortingOrder > b.SortingOrder;
    if (a.Depth != b.Depth) return a.Depth > b.Depth;
    return a.Distance < b.Distance;
}

// Button indices are subtracted from this, so mouse ids are negative, which is how PointerData
// tells them from touches.
constexpr long long MouseLeft = -1;

} // namespace

EventSystem::EventSystem(SceneManager& scenes, const Input& input, EventSystemDesc desc)
    : _scenes(scenes), _input(input), _desc(desc) {
    // Must run before the registration below, or the search would find this very system.
    if (ForScenes(scenes)) throw std::invalid_argument("EventSystem: the scene manager already has an event system");
    Systems().push_back(this);
}

EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::ForScenes(const SceneManager& scenes) {
    for (EventSystem* system : Systems())
        if (&system->_scenes == &scenes) return system;
    return nullptr;
}

// Unscaled, so the multi-click window does not stretch or shrink with the game's time scale.
double EventSystem::Now() const { return _scenes.GetTime().UnscaledTime(); }

PointerEventData& EventSystem::PointerData(long long id) {
    // The data is allocated separately from the map entry, so a reference handed out stays valid
    // while other pointers are added, until its own entry is erased.
    auto& slot = _pointers[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(this);
        slot->PointerId = id;
        // The mouse starts where it is now, so its first delta is zero and not a jump from the
        // origin.
        slot->Position = id < 0 ? _input.MousePosition() : glm::vec2(0.0f);
    }
    return *slot;
}

void EventSystem::Process() {
    const glm::ivec2 screen = _input.ViewportSize();
    auto& canvases = UiRegistry::Canvases();
    // Indexing and rereading size() on each pass leaves no iterator to go stale if the list
    // changes during a layout.
    for (size_t i = 0; i < canvases.size(); ++i)
        if (SameScenes(*canvases[i], _scenes) && canvases[i]->IsRootCanvas()) canvases[i]->UpdateLayout(screen);

    if (!_firstSelectedDone) {
        // Tried on the first call only, whether or not there was an object to select; one assigned
        // later is not picked up here.
        _firstSelectedDone = true;
        if (!_selected && FirstSelectedGameObject) SetSelectedGameObject(FirstSelectedGameObject.Get());
    }
    // Touch handling also runs when no touch is reported but some were live last time, so that
    // dropped ones still get their release. Mouse input is not processed on such a call.
    if (_input.TouchCount() > 0 || !_liveTouches.empty()) ProcessTouches();
    else ProcessMouse();
    // A move that a handler marked as used holds back submit and cancel for this call.
    if (_desc.SendNavigationEvents && !SendMove()) SendSubmitOrCancel();
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    auto& raycasters = UiRegistry::Raycasters();
    for (size_t i = 0; i < raycasters.size(); ++i) {
        GraphicRaycaster* raycaster = raycasters[i];
        if (SameScenes(*raycaster, _scenes) && raycaster->IsActiveAndEnabled()) raycaster->Raycast(eventData, results);
    }
    std::stable_sort(results.begin(), results.end(), RanksBefore);
}

// Skips results whose object no longer exists. On a miss the returned result has no object but
// still carries the pointer's position.
RaycastResult EventSystem::FirstHit(PointerEventData& data) {
    RaycastAll(data, _results);
    for (const RaycastResult& result : _results)
        if (result.IsValid()) return result;
    RaycastResult none;
    none.ScreenPosition = data.Position;
    return none;
}

bool EventSystem::IsPointerOverGameObject(long long pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second->PointerEnter.Get() != nullptr;
}

void EventSystem::ProcessMouse() {
    const glm::vec2 position = _input.MousePosition();
    PointerEventData* buttons[3];
    for (int b = 0; b < 3; ++b) {
        PointerEventData& data = PointerData(MouseLeft - b);
        // The cast relies on EPointerButton listing left, right and middle in the order of the
        // input's button indices.
        data.Button = static_cast<EPointerButton>(b);
        // Has to be computed before Position is overwritten on the next line.
        data.Delta = position - data.Position;
        data.Position = position;
        buttons[b] = &data;
    }
    // The three buttons share one position, so one raycast serves them all.
    const RaycastResult hit = FirstHit(*buttons[0]);
    for (PointerEventData* data : buttons) data->PointerCurrentRaycast = hit;

    // Hover first, so a pointer that arrives and presses in one frame enters before the press.
    PointerEventData& left = *buttons[0];
    ProcessMove(left);
    ProcessPress(left, _input.GetMouseButtonDown(0), _input.GetMouseButtonUp(0));
    ProcessDrag(left);
    // Only the left button's data tracks hover; running ProcessMove for the others would send each
    // enter and exit again.
    for (int b = 1; b < 3; ++b) {
        ProcessPress(*buttons[b], _input.GetMouseButtonDown(b), _input.GetMouseButtonUp(b));
        ProcessDrag(*buttons[b]);
    }
}

void EventSystem::ProcessTouches() {
    std::vector<long long> seen;
    for (const Touch& touch : _input.Touches()) {
        // A touch not live last time counts as a press even if its Began phase was never reported.
        const bool fresh = std::find(_liveTouches.begin(), _liveTouches.end(), touch.Id) == _liveTouches.end();
        PointerEventData& data = PointerData(touch.Id);
        data.Button = EPointerButton::Left;
        const bool pressed = fresh || touch.Phase == Touch::EPhase::Began;
        const bool canceled = touch.Phase == Touch::EPhase::Canceled;
        const bool released = touch.Phase == Touch::EPhase::Ended || canceled;
        // New touch data starts at (0, 0), so a difference here would be a false jump on the first
        // frame.
        data.Delta = pressed ? glm::vec2(0.0f) : touch.Position - data.Position;
        data.Position = touch.Position;
        data.PointerCurrentRaycast = FirstHit(data);
        // A touch has no hover before it lands, so its enter events are sent here, ahead of the
        // press.
        if (pressed) HandleEnterAndExit(data, data.PointerCurrentRaycast.GetObject());
        ProcessPress(data, pressed, released, canceled);
        if (released) {
            // A lifted finger hovers over nothing, so exits go out before the state is dropped.
            // The data reference is dead after the erase, hence the continue.
            HandleEnterAndExit(data, nullptr);
            _pointers.erase(touch.Id);
            continue;
        }
        ProcessMove(data);
        ProcessDrag(data);
        seen.push_back(touch.Id);
    }
    // A touch the platform dropped without ending it ends here.
    for (long long id : _liveTouches) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        const auto it = _pointers.find(id);
        // Touches that ended normally in the loop above are also missing from seen, but their data
        // is already erased, so they are not released twice.
        if (it == _pointers.end()) continue;
        PointerEventData& data = *it->second;
        data.PointerCurrentRaycast = FirstHit(data);
        ProcessPress(data, false, true, true);
        HandleEnterAndExit(data, nullptr);
        _pointers.erase(it);
    }
    _liveTouches = std::move(seen);
}

// Both flags may be set in one call; the press is handled first, so a press and release within one
// frame still makes a click.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled) {
    using namespace ExecuteEvents;
    GameObject* current = data.PointerCurrentRaycast.GetObject();
    if (pressed) {
        data.EligibleForClick = true;
        data.Delta = glm::vec2(0.0f);
        data.Dragging = false;
        data.UseDragThreshold = true;
        data.PressPosition = data.Position;
        data.PointerPressRaycast = data.PointerCurrentRaycast;
        // Comes before the down event, so a selection made by a down handler is not cleared again
        // by this press.
        DeselectIfSelectionChanged(current, data);
        GameObject* newPressed = ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // With no down handler the future click handler becomes the pressed object, otherwise the
        // release could not match it for a click.
        if (!newPressed) newPressed = GetEventHandler<IPointerClickHandler>(current);
        const double now = Now();
        // With a limit of 0.3 seconds, presses on the same object at 10.0 and 10.2 give counts 1
        // and 2. LastPress is set on release, so the earlier press must have been let go.
        data.ClickCount = newPressed && newPressed == data.LastPress.Get() && now - data.ClickTime < _desc.MultiClickSeconds
                              ? data.ClickCount + 1
                              : 1;
        data.ClickTime = now;
        data.PointerPress = newPressed;
        data.RawPointerPress = current;
        data.PointerDrag = GetEventHandler<IDragHandler>(current);
        if (GameObject* drag = data.PointerDrag.Get())
            Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        GameObject* press = data.PointerPress.Get();
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Looked up from the object under the pointer now: a click needs the same handler at press
        // and release, so sliding off before letting go gives none. A release sends a click or a
        // drop, not both.
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(current);
        press = data.PointerPress.Get(); // the up handler may have destroyed it
        if (canceled) {
            // A cancelled touch was not let go on purpose: no click and no drop.
        } else if (press && press == clickHandler && data.EligibleForClick)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        else if (data.PointerDrag.Get() && data.Dragging)
            ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
        data.EligibleForClick = false;
        if (press) data.LastPress = press;
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
        // The end of the drag follows the drop, and Dragging is cleared only afterwards because
        // this test reads it.
        if (GameObject* drag = data.PointerDrag.Get(); drag && data.Dragging)
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.Dragging = false;
        data.PointerDrag = nullptr;
    }
}

void EventSystem::ProcessMove(PointerEventData& data) { HandleEnterAndExit(data, data.PointerCurrentRaycast.GetObject()); }

void EventSystem::ProcessDrag(PointerEventData& data) {
    using namespace ExecuteEvents;
    GameObject* drag = data.PointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.Dragging) {
        const glm::vec2 moved = data.Position - data.PressPosition;
        const float threshold = _desc.PixelDragThreshold;
        // Measured from where the press began, so slow movement adds up. Squares save the root:
        // with a threshold of 10, a move of (6, 8) gives 100 >= 100 and starts the drag.
        if (!data.UseDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after the begin handlers, which therefore still see false; the first drag event
            // follows in this same call.
            data.Dragging = true;
        }
    }
    if (!data.Dragging) return;
    if (GameObject* press = data.PointerPress.Get(); press != data.PointerDrag.Get()) {
        // The drag takes the press over: the pressed object is released without a click.
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.EligibleForClick = false;
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
    }
    // Read again because the begin and up handlers may have destroyed the object.
    if (GameObject* still = data.PointerDrag.Get()) Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* newEnter) {
    using namespace ExecuteEvents;
    const auto exit = [&](GameObject* object) { Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); }); };
    // Destroyed objects go first, so the entry taken from the list below is a live one.
    std::erase_if(data.Hovered, [](const Ref<GameObject>& r) { return !r; });
    // When the entered object was destroyed, its nearest hovered ancestor stands in for it, so
    // the ancestors still under the pointer get no exit and enter again.
    GameObject* old = data.PointerEnter.Get();
    if (!old && !data.Hovered.empty()) old = data.Hovered.front().Get();
    if (!newEnter) {
        // Iterates over a copy, so an exit handler that alters Hovered does not disturb the loop.
        const auto hovered = data.Hovered;
        for (const auto& object : hovered) exit(object.Get());
        data.Hovered.clear();
        data.PointerEnter = nullptr;
        return;
    }
    if (old == newEnter) {
        data.PointerEnter = newEnter;
        return;
    }
    // Moving between two buttons of one panel exits the first and enters the second; the panel and
    // its ancestors get neither event. With no old object there is no common one, and the whole
    // chain is entered.
    GameObject* common = CommonRoot(old, newEnter);
    for (GameObject* t = old; t && t != common; t = t->Parent()) {
        exit(t);
        std::erase_if(data.Hovered, [t](const Ref<GameObject>& r) { return r.Get() == t; });
    }
    data.PointerEnter = newEnter;
    // Entered from the object up to (not including) the common ancestor; collected first as
    // an enter handler may change the hierarchy.
    std::vector<Ref<GameObject>> entered;
    for (GameObject* t = newEnter; t && t != common; t = t->Parent()) entered.emplace_back(t);
    for (const auto& t : entered) {
        // An earlier enter handler may have destroyed this object; it then gets no event and is
        // not listed as hovered.
        if (GameObject* object = t.Get()) {
            Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
            data.Hovered.push_back(t);
        }
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data) {
    // Compares select handlers, not the hit object itself, so pressing a label inside the selected
    // button keeps the selection. This only clears; choosing the new selection is left to others.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != _selected.Get()) SetSelectedGameObject(nullptr, &data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData* eventData) {
    // A handler that selects something from within OnSelect or OnDeselect is refused, so selection
    // changes cannot nest.
    if (_selecting) {
        Log::Error("EventSystem: cannot select " + (object ? object->Name() : std::string("nothing")) +
                   " while a selection change is running");
        return;
    }
    if (object == _selected.Get()) return;
    _selecting = true;
    BaseEventData fallback(this);
    BaseEventData* data = eventData ? eventData : &fallback;
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // The old object is told while it is still selected, and the new one once it is stored.
    _selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    _selecting = false;
}

bool EventSystem::SendMove() {
    // Opposite directions pressed together cancel out; if both axes end at zero, no move is sent.
    const float x = (_input.GetNavigationDown(ENavigation::Right) ? 1.0f : 0.0f) - (_input.GetNavigationDown(ENavigation::Left) ? 1.0f : 0.0f);
    const float y = (_input.GetNavigationDown(ENavigation::Up) ? 1.0f : 0.0f) - (_input.GetNavigationDown(ENavigation::Down) ? 1.0f : 0.0f);
    if (x == 0.0f && y == 0.0f) return false;
    AxisEventData data(this);
    data.MoveVector = {x, y};
    // A tie goes to the vertical axis: right and up together give (1, 1) and EMoveDirection::Up.
    data.MoveDir = std::abs(x) > std::abs(y) ? (x > 0.0f ? EMoveDirection::Right : EMoveDirection::Left)
                                             : (y > 0.0f ? EMoveDirection::Up : EMoveDirection::Down);
    ExecuteEvents::Execute<IMoveHandler>(_selected.Get(), [&](IMoveHandler& h) { h.OnMove(data); });
    return data.Used;
}

void EventSystem::SendSubmitOrCancel() {
    BaseEventData data(this);
    if (_input.GetNavigationDown(ENavigation::Submit))
        ExecuteEvents::Execute<ISubmitHandler>(_selected.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
    if (_input.GetNavigationDown(ENavigation::Cancel))
        ExecuteEvents::Execute<ICancelHandler>(_selected.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
}

} // namespace engine::ui
