#include "screens/Focus/FocusViewController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Screens::Focus {

void FocusViewController::SetLayerActive(bool active) {
    if (View.canvas) View.canvas->GetGameObject().SetActive(active);
}

void FocusViewController::Initialize() {
    if (View.canvas) View.canvas->WorldCamera = _gameCamera;
    // The view belongs to no window, so nothing else would switch its object on (a bound view
    // starts inactive): it stays on, and the layer's own canvas is what comes and goes.
    View.GetGameObject().SetActive(true);
    SetLayerActive(false);
}

void FocusViewController::Focus(engine::GameObject& object, std::function<void()> onComplete) {
    const engine::Ref<engine::GameObject> ref(&object);
    if (std::find(_inFocusObjects.begin(), _inFocusObjects.end(), ref) != _inFocusObjects.end()) return;
    if (_inFocusObjects.empty()) {
        SetLayerActive(true);
        View.SetActiveBack(true, std::move(onComplete));
    }
    _inFocusObjects.push_back(ref);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.OverrideSorting = true;
    canvas.SetSortingOrder(++_indexOrder);
    object.AddComponent<engine::ui::GraphicRaycaster>();
}

void FocusViewController::Unfocus(engine::GameObject& object) {
    const auto it = std::find(_inFocusObjects.begin(), _inFocusObjects.end(), engine::Ref<engine::GameObject>(&object));
    if (it == _inFocusObjects.end()) return;
    --_indexOrder;
    if (auto* raycaster = object.GetComponent<engine::ui::GraphicRaycaster>()) engine::Destroy(*raycaster);
    if (auto* canvas = object.GetComponent<engine::ui::Canvas>()) engine::Destroy(*canvas);
    _inFocusObjects.erase(it);
    if (!_inFocusObjects.empty()) return;
    View.SetActiveBack(false, [this] { SetLayerActive(false); });
}

void FocusViewController::UnfocusAll() {
    // Objects destroyed meanwhile are dropped without a fade of their own.
    std::erase_if(_inFocusObjects, [this](const engine::Ref<engine::GameObject>& ref) {
        if (ref) return false;
        --_indexOrder;
        return true;
    });
    const size_t count = _inFocusObjects.size();
    for (size_t i = 0; i < count; ++i) Unfocus(*_inFocusObjects.front().Get());
}

} // namespace Screens::Focus
