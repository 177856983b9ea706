#pragma once

namespace Quilvo::Interfaces {

// Marks a window class that stays visible (active, unfocused) when another window opens over it.
class INoneHidden {
public:
    virtual ~INoneHidden() = default;
};

} // namespace Quilvo::Interfaces
