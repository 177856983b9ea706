#pragma once
#include <string>

#include "engine/di/Container.h"
#include "engine/di/TypeId.h"

namespace Quilvo::Interfaces {
class IWindow;
}

namespace Quilvo::Signals {

// A window class known at run time: its identity and how a context finds its instance of it.
// The null WindowType names no class.
class WindowType {
public:
    WindowType() = default;

    template <class TWindow>
    static WindowType Of() {
        static_assert(std::is_base_of_v<Interfaces::IWindow, TWindow>, "a window type derives from IWindow");
        return WindowType(engine::di::TypeId::Of<TWindow>(), [](engine::di::Container& container) -> Interfaces::IWindow* {
            return container.TryResolve<TWindow>();
        });
    }

    // The context's instance of the class, or null when the container has no binding of it.
    Interfaces::IWindow* Resolve(engine::di::Container& container) const {
        return _resolve ? _resolve(container) : nullptr;
    }
    std::string Name() const { return _type.Name(); }
    engine::di::TypeId Id() const { return _type; }

    explicit operator bool() const { return static_cast<bool>(_type); }
    bool operator==(const WindowType& other) const { return _type == other._type; }

private:
    using Resolver = Interfaces::IWindow* (*)(engine::di::Container&);
    WindowType(engine::di::TypeId type, Resolver resolve) : _type(type), _resolve(resolve) {}

    engine::di::TypeId _type;
    Resolver _resolve = nullptr;
};

} // namespace Quilvo::Signals
