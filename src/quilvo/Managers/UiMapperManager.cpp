/*
 * Answers element lookups from a table that is replaced each time a window of the layer is
 * activated. Initialize subscribes to the activation signal, OnWindowChange builds the table, and
 * the public calls all go through FindElement. Before the first activation, well-formed paths find
 * nothing.
 */
#include "quilvo/Managers/UiMapperManager.h"

#include "quilvo/Interfaces/IUiElement.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Models/Path.h"
#include "quilvo/Signals/SignalActiveWindow.h"

namespace Quilvo::Managers {

UiMapperManager::UiMapperManager(engine::di::SignalBus& signalBus, Signals::EWindowLayer windowLayer)
    : _signalBus(signalBus), _windowLayer(windowLayer) {}

void UiMapperManager::Initialize() {
    // The handler captures this, so the subscription is kept in _disposables for Dispose to end.
    _disposables.Add(_signalBus.Subscribe<Signals::SignalActiveWindow>(
        [this](const Signals::SignalActiveWindow& signal) { OnWindowChange(signal.Window); }, _windowLayer));
}

void UiMapperManager::Dispose() { _disposables.Dispose(); }

void UiMapperManager::OnWindowChange(Interfaces::IWindow* window) {
    // Built before it replaces the old table: a failing activation leaves the previous one.
    _windowData = std::make_unique<Models::WindowData>(window->Name(), window->GetUiElements());
}

Interfaces::IUiElement* UiMapperManager::FindElement(const std::string& pathToElement) const {
    // Parsed before the table is checked, so a malformed path throws even when no window is
    // active.
    const Models::Path path(pathToElement);
    // Testing the window first keeps a path to an inactive window from reaching Get, which throws
    // for unknown names.
    if (!_windowData || _windowData->Name() != path.Window) return nullptr;
    return _windowData->Get(path.Element).Element;
}

void UiMapperManager::Highlight(const std::string& pathToElement) {
    if (auto* element = FindElement(pathToElement)) element->Highlight();
}

void UiMapperManager::Reset(const std::string& pathToElement) {
    if (auto* element = FindElement(pathToElement)) element->Reset();
}

std::optional<std::int32_t> UiMapperManager::GetElementId(const std::string& pathToElement) {
    if (auto* element = FindElement(pathToElement)) return element->Id();
    return std::nullopt;
}

} // namespace Quilvo::Managers
