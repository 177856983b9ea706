#pragma once
#include <cstdint>

namespace Quilvo::Models {

// The state a window hands one of its controllers: visibility, focus and the controller's
// index inside the window (its draw order). Immutable once made.
class UiControllerState {
public:
    constexpr UiControllerState(bool isActive, bool inFocus, std::int32_t order)
        : _isActive(isActive), _inFocus(inFocus), _order(order) {}

    constexpr bool IsActive() const { return _isActive; }
    constexpr bool InFocus() const { return _inFocus; }
    constexpr std::int32_t Order() const { return _order; }
    constexpr bool operator==(const UiControllerState&) const = default;

private:
    bool _isActive;
    bool _inFocus;
    std::int32_t _order;
};

} // namespace Quilvo::Models
