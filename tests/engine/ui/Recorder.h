/*
 * Lets a test check event routing by comparing text: components put on GameObjects take the
 * pointer callbacks and append a line per call to a vector owned by the test. Several objects can
 * share one vector, so lines from different objects stand in order of delivery. The components
 * hold it by reference and do not clear it, so it has to outlive them and the test empties it
 * between steps.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui::test {

// Writes "object:event" for every pointer and selection event it receives into a shared log.
class Recorder final : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IDropHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    bool NoThreshold = false;

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // The count comes from the event data: a second quick click on "button" is logged as
    // "button:click2", not as another "button:click1".
    void OnPointerClick(PointerEventData& e) override { Write("click" + std::to_string(e.ClickCount)); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Write("potential");
        // Clears the flag while the press is handled, before any movement, so a move of a single
        // pixel can begin the drag.
        if (NoThreshold) e.UseDragThreshold = false;
    }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    void OnDrop(PointerEventData&) override { Write("drop"); }

private:
    void Write(const std::string& what) { _log.push_back(GetGameObject().Name() + ":" + what); }
    std::vector<std::string>& _log;
};

// Handles only clicks (a press on it finds no down handler, so the click handler takes the press).
class ClickOnly final : public Behaviour, public IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& log) : _log(log) {}
    void OnPointerClick(PointerEventData&) override { _log.push_back(GetGameObject().Name() + ":click"); }

private:
    std::vector<std::string>& _log;
};

} // namespace engine::ui::test
