#pragma once

namespace CustomSelectables {
class CustomSelectable;
}

namespace Quilvo::Interfaces {

// Implemented by a controller that names its window's default widget.
class IDefaultSelectable {
public:
    virtual ~IDefaultSelectable() = default;
    virtual CustomSelectables::CustomSelectable* DefaultSelectable() const = 0;
};

} // namespace Quilvo::Interfaces
