/*
 * Gives the event system a default selection. OnEnable and Update both go through SelectDefault,
 * which either selects the widget or leaves `_pending` set, so an attempt that fails on enabling
 * is repeated on each Update. Once it has succeeded, the selection is left alone until a
 * navigation key comes while nothing active is selected.
 */
#include "screens/Common/DefaultSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Screens::Common {

namespace {
// An object outside any scene has no event system; callers get null and do nothing.
engine::ui::EventSystem* EventsOf(const engine::GameObject& object) {
    const engine::Scene* scene = object.GetScene();
    return scene ? engine::ui::EventSystem::ForScenes(scene->Manager()) : nullptr;
}
} // namespace

void DefaultSelection::SelectDefault() {
    engine::ui::Selectable* widget = Default.Get();
    engine::ui::EventSystem* events = EventsOf(GetGameObject());
    // Each of these exits leaves `_pending` as it was, so the request is not lost while the widget
    // is inactive or another selection is in progress.
    if (!widget || !events || events->AlreadySelecting() || !widget->GetGameObject().ActiveInHierarchy()) return;
    _pending = false;
    events->SetSelectedGameObject(&widget->GetGameObject());
}

void DefaultSelection::OnEnable() {
    // The widget may be a child that is not active yet while its parent's components are enabled.
    _pending = true;
    SelectDefault();
}

void DefaultSelection::Update() {
    engine::ui::EventSystem* events = EventsOf(GetGameObject());
    if (!events) return;
    if (_pending) SelectDefault();
    const engine::Input* keys = &events->GetInput();
    using engine::ENavigation;
    const bool navigated = keys->GetNavigationDown(ENavigation::Up) || keys->GetNavigationDown(ENavigation::Down) ||
                           keys->GetNavigationDown(ENavigation::Left) || keys->GetNavigationDown(ENavigation::Right) ||
                           keys->GetNavigationDown(ENavigation::Submit);
    if (!navigated) return;
    const engine::GameObject* selected = events->CurrentSelectedGameObject();
    // A selection whose object has been switched off counts as none.
    if (!selected || !selected->ActiveInHierarchy()) SelectDefault();
}

DefaultSelection& AddDefaultSelection(engine::GameObject& root, engine::ui::Selectable& widget) {
    auto& selection = root.AddComponent<DefaultSelection>();
    selection.Default = engine::Ref<engine::ui::Selectable>(&widget);
    return selection;
}

} // namespace Screens::Common
