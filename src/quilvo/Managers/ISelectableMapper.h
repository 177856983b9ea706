#pragma once
#include <string>

#include "engine/di/Container.h"
#include "quilvo/Interfaces/IWindow.h"

namespace CustomSelectables {
class CustomSelectable;
}

namespace Quilvo::Managers {

// Remembers, per window name, the widget selected last and the window's default widget. The
// generic forms use the name of the context's instance of window T. Widgets are borrowed; a
// destroyed one is never handed out.
class ISelectableMapper {
public:
    virtual ~ISelectableMapper() = default;
    // Throws std::invalid_argument for a name already registered.
    virtual void Register(const std::string& name, CustomSelectables::CustomSelectable* defaultSelectable) = 0;
    // Throws std::invalid_argument("The Window(" + name + ") must be registered first").
    virtual void ChangeCurrent(const std::string& name, CustomSelectables::CustomSelectable* selectable) = 0;
    // An absent name is ignored.
    virtual void Unregister(const std::string& name) = 0;
    // The widget to select for the window, falling back to its default widget when the last one
    // was destroyed or made non-interactable; null for a window never registered.
    virtual CustomSelectables::CustomSelectable* Get(const std::string& name) = 0;

    template <class T>
    void Register(CustomSelectables::CustomSelectable* defaultSelectable) {
        Register(WindowName<T>(), defaultSelectable);
    }
    template <class T>
    void ChangeCurrent(CustomSelectables::CustomSelectable* selectable) {
        ChangeCurrent(WindowName<T>(), selectable);
    }
    template <class T>
    void Unregister() {
        Unregister(WindowName<T>());
    }
    template <class T>
    CustomSelectables::CustomSelectable* Get() {
        return Get(WindowName<T>());
    }

protected:
    virtual engine::di::Container& WindowContainer() = 0;

private:
    template <class T>
    std::string WindowName() {
        static_assert(std::is_base_of_v<Interfaces::IWindow, T>, "T is a window");
        return WindowContainer().Resolve<T>().Name();
    }
};

} // namespace Quilvo::Managers
