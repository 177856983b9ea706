#pragma once
#include <string>

namespace Quilvo::Interfaces {
class IUiElement;
}

namespace Quilvo::Models {

// One named element of the active window; the element is borrowed from its view.
struct ElementData {
    std::string Name;
    Interfaces::IUiElement* Element = nullptr;
};

} // namespace Quilvo::Models
