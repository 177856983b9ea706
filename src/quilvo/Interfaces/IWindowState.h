#pragma once
#include <optional>
#include <string>

namespace Quilvo::Interfaces {

// The name of the window activated last in a context (pop-ups included); empty until the first
// activation and never cleared afterwards.
class IWindowState {
public:
    virtual ~IWindowState() = default;
    virtual const std::optional<std::string>& CurrentWindowName() const = 0;
};

} // namespace Quilvo::Interfaces
