#pragma once
#include <cstdint>
#include <string>

namespace Quilvo::Interfaces {

// A named element of a view that navigation and guides look up by a window.element path.
class IUiElement {
public:
    virtual ~IUiElement() = default;
    // Unique inside one window.
    virtual std::string ElementName() const = 0;
    virtual std::int32_t Id() const = 0;
    virtual void Highlight() = 0;
    virtual void Reset() = 0;
};

} // namespace Quilvo::Interfaces
