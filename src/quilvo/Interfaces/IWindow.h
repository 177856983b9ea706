#pragma once
#include <string>
#include <vector>

namespace Quilvo::Models {
class UiWindowState;
}

namespace Quilvo::Interfaces {

class IUiElement;

// A named set of controllers shown, hidden and focused together. Windows are owned by their
// context; the WindowsController drives them.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetState(const Models::UiWindowState& state) = 0;
    // Returns every controller to the state it had before the latest SetState.
    virtual void Back() = 0;
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
};

} // namespace Quilvo::Interfaces
