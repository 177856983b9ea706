#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class GraphicRaycaster;
class HorizontalLayoutGroup;
class LayoutElement;
class RectMask2D;
class Selectable;

// The UI components of one object, found without searching its component list (the canvas walks
// look them up for every object each frame). One of each kind per object: a second one of a kind
// is not seen by the walks.
struct UiNode {
    Canvas* NodeCanvas = nullptr;
    CanvasGroup* Group = nullptr;
    CanvasScaler* Scaler = nullptr;
    Graphic* NodeGraphic = nullptr;
    GraphicRaycaster* Raycaster = nullptr;
    HorizontalLayoutGroup* Layout = nullptr;
    LayoutElement* Element = nullptr;
    RectMask2D* Mask = nullptr;
};

// Book-keeping of the UI components alive in the process. Components register themselves (from
// Awake to OnDestroy for the node table, while enabled for the lists); readers that care about
// one application filter by the objects' scene manager. Main thread only.
namespace UiRegistry {

// Null for an object without UI components.
const UiNode* Find(const GameObject& object);
UiNode& Edit(const GameObject& object);
// Drops the node once it holds nothing.
void Prune(const GameObject& object);

std::vector<Canvas*>& Canvases();
std::vector<GraphicRaycaster*>& Raycasters();
std::vector<Selectable*>& Selectables();
std::vector<HorizontalLayoutGroup*>& LayoutGroups();
// Counts layout elements arriving and leaving (Awake and OnDestroy).
std::uint64_t& LayoutElementChanges();

} // namespace UiRegistry

// Base of the toolkit's components: registers the component in its object's node. Subclasses
// that override Awake or OnDestroy call the base first (Awake) or last (OnDestroy).
class UiBehaviour : public Behaviour {
public:
    void Awake() override { Bind(UiRegistry::Edit(GetGameObject()), true); }
    void OnDestroy() override {
        Bind(UiRegistry::Edit(GetGameObject()), false);
        UiRegistry::Prune(GetGameObject());
    }

protected:
    // Sets (or, when !on, clears if it is this) the node's field for this kind.
    virtual void Bind(UiNode& node, bool on) = 0;

    template <class T>
    static void BindField(T*& field, T* self, bool on) {
        if (on && !field) field = self;
        else if (!on && field == self) field = nullptr;
    }
};

} // namespace engine::ui
