#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "quilvo/Models/ElementData.h"

namespace Quilvo::Models {

// The elements of one window by name. Names are unique inside a window: a repeated name throws
// std::invalid_argument.
class WindowData {
public:
    WindowData(std::string name, const std::vector<Interfaces::IUiElement*>& elements);

    const std::string& Name() const { return _name; }
    // Throws std::out_of_range for a name the window does not hold.
    const ElementData& Get(const std::string& elementName) const;
    bool Contains(const std::string& elementName) const { return _elements.contains(elementName); }
    std::size_t Count() const { return _elements.size(); }

private:
    std::string _name;
    std::unordered_map<std::string, ElementData> _elements;
};

} // namespace Quilvo::Models
