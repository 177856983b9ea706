#pragma once

namespace Screens::TouchPad {

class ITouchpadViewController {
public:
    virtual ~ITouchpadViewController() = default;
    // Arms (true) or disarms the pointer-down and pointer-up events; drags always pass.
    virtual void SetActive(bool value) = 0;
};

} // namespace Screens::TouchPad
