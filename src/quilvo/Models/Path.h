#pragma once
#include <string>

namespace Quilvo::Models {

// "Window.Element": the path of an element of a window. Empty pieces are dropped, so leading,
// trailing and doubled dots are allowed; any other count than two names throws
// std::invalid_argument("[Path] Path to element not correct: " + path).
struct Path {
    explicit Path(const std::string& path);
    std::string Window;
    std::string Element;
};

} // namespace Quilvo::Models
