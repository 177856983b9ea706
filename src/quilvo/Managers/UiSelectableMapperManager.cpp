/*
 * Keeps two tables by window name, the default widget and the latest one, and restores a selection
 * when a window gains focus. Selection events flow through ChangeSelectable into the latest table;
 * focus signals read it back through Get. The default table decides whether a name counts as
 * registered. Initialize starts both feeds and Dispose ends them.
 */
#include "quilvo/Managers/UiSelectableMapperManager.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "quilvo/Signals/SignalFocusWindow.h"
#include "quilvo/customselectables/CustomSelectable.h"

namespace Quilvo::Managers {

using CustomSelectables::CustomSelectable;

UiSelectableMapperManager::UiSelectableMapperManager(engine::di::SignalBus& signalBus, engine::di::Container& container,
                                                     Signals::EWindowLayer windowLayer, WindowState& windowState)
    : _windowState(windowState), _signalBus(signalBus), _container(container), _windowLayer(windowLayer) {}

UiSelectableMapperManager::~UiSelectableMapperManager() {
    // The selection event is process-wide and outlives the mapper.
    if (_selectionListener) CustomSelectable::OnChangeSelect().RemoveListener(_selectionListener);
}

void UiSelectableMapperManager::Initialize() {
    _disposables.Add(_signalBus.Subscribe<Signals::SignalFocusWindow>(
        [this](const Signals::SignalFocusWindow& signal) { GetSelectableForFocusWindow(signal); }, _windowLayer));
    // The returned handle is the only means kept here to remove the listener; 0 stands for none.
    _selectionListener = CustomSelectable::OnChangeSelect().AddListener([this](CustomSelectable* s) { ChangeSelectable(s); });
}

void UiSelectableMapperManager::Dispose() {
    if (_selectionListener) CustomSelectable::OnChangeSelect().RemoveListener(_selectionListener);
    // Zeroed so that the destructor, or a second Dispose, does not remove the same listener again.
    _selectionListener = 0;
    _disposables.Dispose();
}

void UiSelectableMapperManager::Register(const std::string& name, CustomSelectable* defaultSelectable) {
    if (_defaultSelectables.contains(name))
        throw std::invalid_argument("The Window(" + name + ") is already registered");
    _defaultSelectables.emplace(name, engine::Ref<CustomSelectable>(defaultSelectable));
    // The default also starts as the latest widget, so Get has an answer before anything is
    // selected in the window.
    _lastSelectables.insert_or_assign(name, engine::Ref<CustomSelectable>(defaultSelectable));
}

void UiSelectableMapperManager::Unregister(const std::string& name) {
    _defaultSelectables.erase(name);
    _lastSelectables.erase(name);
}

void UiSelectableMapperManager::ChangeCurrent(const std::string& name, CustomSelectable* selectable) {
    if (!_defaultSelectables.contains(name))
        throw std::invalid_argument("The Window(" + name + ") must be registered first");
    _lastSelectables.insert_or_assign(name, engine::Ref<CustomSelectable>(selectable));
}

CustomSelectable* UiSelectableMapperManager::Get(const std::string& name) {
    // A missing entry means the name is not registered, because Register and Unregister change
    // both tables together.
    auto last = _lastSelectables.find(name);
    if (last == _lastSelectables.end()) return nullptr;
    CustomSelectable* widget = last->second.Get();
    if (!widget || !widget->Interactable()) {
        auto fallback = _defaultSelectables.find(name);
        // The fallback is written back, not just returned: if A was last and became
        // non-interactable, the default D replaces it, and A is not restored when it becomes
        // interactable again.
        last->second = fallback != _defaultSelectables.end() ? fallback->second : engine::Ref<CustomSelectable>();
    }
    return last->second.Get();
}

void UiSelectableMapperManager::GetSelectableForFocusWindow(const Signals::SignalFocusWindow& signal) {
    // Null here covers both an unregistered window and one whose default widget is gone too; the
    // current selection is then left alone.
    CustomSelectable* widget = Get(signal.Window->Name());
    if (!widget) return;
    if (auto* system = engine::ui::EventSystem::ForScenes(widget->GetGameObject().GetScene()->Manager()))
        system->SetSelectedGameObject(&widget->GetGameObject());
    widget->OnSelect(nullptr);
}

void UiSelectableMapperManager::ChangeSelectable(CustomSelectable* selectable) {
    const auto& name = _windowState.CurrentWindowName();
    // The event reports widgets from anywhere in the process, so the name is checked first;
    // otherwise ChangeCurrent would throw whenever the current window is unregistered.
    if (name && _defaultSelectables.contains(*name)) ChangeCurrent(*name, selectable);
}

} // namespace Quilvo::Managers
