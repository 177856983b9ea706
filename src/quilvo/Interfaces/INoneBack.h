#pragma once

namespace Quilvo::Interfaces {

// Marks a window class on which a back request is ignored while it is on top.
class INoneBack {
public:
    virtual ~INoneBack() = default;
};

} // namespace Quilvo::Interfaces
