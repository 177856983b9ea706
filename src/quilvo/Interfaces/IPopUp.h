#pragma once

namespace Quilvo::Interfaces {

// Marks a window class as a pop-up: the window under it stays visible without focus.
class IPopUp {
public:
    virtual ~IPopUp() = default;
};

} // namespace Quilvo::Interfaces
