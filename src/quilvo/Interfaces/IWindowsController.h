#pragma once
#include <cstddef>
#include <vector>

namespace Quilvo::Interfaces {

class IWindow;

// The opened windows of one layer. Enumeration runs from the top window down; a window may
// stand on the stack more than once.
class WindowStack {
public:
    using const_iterator = std::vector<IWindow*>::const_reverse_iterator;

    const_iterator begin() const { return _items.rbegin(); }
    const_iterator end() const { return _items.rend(); }
    std::size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    // Null when empty.
    IWindow* Peek() const { return _items.empty() ? nullptr : _items.back(); }
    void Push(IWindow* window) { _items.push_back(window); }
    // Null when empty.
    IWindow* Pop() {
        if (_items.empty()) return nullptr;
        IWindow* top = _items.back();
        _items.pop_back();
        return top;
    }
    // 0 is the top window. Throws std::out_of_range past the bottom.
    IWindow* At(std::size_t fromTop) const { return _items.at(_items.size() - 1 - fromTop); }

private:
    std::vector<IWindow*> _items; // bottom first
};

class IWindowsController {
public:
    virtual ~IWindowsController() = default;
    // The stack itself, not a copy.
    virtual const WindowStack& Windows() const = 0;
    // Goes back until the stack is empty or a window refuses.
    virtual void Reset() = 0;
};

} // namespace Quilvo::Interfaces
