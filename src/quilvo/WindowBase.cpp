/*
 * Passes window state and back requests on to the controllers a window borrows from its context.
 * InjectFrom must run first, since it supplies the container that AddController resolves from.
 * Later calls loop over the controllers in the order they were added and end with a shared pass
 * that applies the result.
 */
#include "quilvo/WindowBase.h"

#include <stdexcept>

#include "quilvo/Interfaces/ICheckWindowBack.h"
#include "quilvo/Models/UiControllerState.h"
#include "quilvo/Models/UiWindowState.h"

namespace Quilvo {

void WindowBase::SetState(const Models::UiWindowState& state) {
    // The index becomes the controller's order, so three controllers receive 0, 1 and 2.
    for (std::size_t i = 0; i < _controllers.size(); ++i)
        _controllers[i]->SetState(Models::UiControllerState(state.IsActive(), state.InFocus(), static_cast<std::int32_t>(i)));
    ProcessState();
}

void WindowBase::Back() {
    for (auto* controller : _controllers) controller->Back();
    ProcessState();
}

void WindowBase::ProcessState() {
    // Every draw order is set before any view is shown or hidden.
    for (auto* controller : _controllers) controller->ProcessStateOrder();
    for (auto* controller : _controllers) controller->ProcessState();
}

std::vector<Interfaces::IUiElement*> WindowBase::GetUiElements() const {
    std::vector<Interfaces::IUiElement*> elements;
    for (auto* controller : _controllers) {
        auto own = controller->GetUiElements();
        elements.insert(elements.end(), own.begin(), own.end());
    }
    return elements;
}

// Controllers without ICheckWindowBack have no vote, so a window with no controllers can go back.
bool WindowBase::HasBack() const {
    for (auto* controller : _controllers)
        if (auto* check = dynamic_cast<Interfaces::ICheckWindowBack*>(controller); check && !check->HasBack()) return false;
    return true;
}

void WindowBase::InjectFrom(engine::di::Container& container) {
    // A second run would append the same controllers again and shift their orders.
    if (_container) throw std::logic_error("WindowBase: a window is injected only once");
    // Set before AddControllers, which needs it to resolve controllers.
    _container = &container;
    AddControllers();
}

engine::di::Container& WindowBase::RequireContainer() const {
    if (!_container) throw std::logic_error("WindowBase: AddController before the window was injected");
    return *_container;
}

} // namespace Quilvo
