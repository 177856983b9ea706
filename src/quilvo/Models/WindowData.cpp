/*
 * Indexes a window's elements by name once, at construction, so later lookups need no further
 * calls to the elements.
 */
#include "quilvo/Models/WindowData.h"

#include <stdexcept>

#include "quilvo/Interfaces/IUiElement.h"

namespace Quilvo::Models {

WindowData::WindowData(std::string name, const std::vector<Interfaces::IUiElement*>& elements) : _name(std::move(name)) {
    for (Interfaces::IUiElement* element : elements) {
        std::string elementName = element->ElementName();
        // Checked explicitly because emplace would silently keep the first element and drop the
        // second.
        if (_elements.contains(elementName))
            throw std::invalid_argument("[WindowData] Element name repeated in window " + _name + ": " + elementName);
        _elements.emplace(elementName, ElementData{elementName, element});
    }
}

const ElementData& WindowData::Get(const std::string& elementName) const {
    auto it = _elements.find(elementName);
    // Throwing avoids returning a reference to an element that does not exist.
    if (it == _elements.end()) throw std::out_of_range("[WindowData] No element " + elementName + " in window " + _name);
    return it->second;
}

} // namespace Quilvo::Models
