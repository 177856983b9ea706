#pragma once

namespace Quilvo::Interfaces {

// Implemented by a controller that may veto a back request on its window.
class ICheckWindowBack {
public:
    virtual ~ICheckWindowBack() = default;
    virtual bool HasBack() const = 0;
};

} // namespace Quilvo::Interfaces
