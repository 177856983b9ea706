#pragma once
#include <vector>

namespace Quilvo::Models {
class UiControllerState;
}

namespace Quilvo::Interfaces {

class IUiElement;

// What a window drives. SetState only records a state; ProcessStateOrder and ProcessState
// apply it (see UiController for the full contract).
class IUiController {
public:
    virtual ~IUiController() = default;
    virtual bool IsActive() const = 0;
    virtual bool InFocus() const = 0;
    virtual void SetState(const Models::UiControllerState& state) = 0;
    virtual void ProcessStateOrder() = 0;
    virtual void ProcessState() = 0;
    virtual void Back() = 0;
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
};

} // namespace Quilvo::Interfaces
