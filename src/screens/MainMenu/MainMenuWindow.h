#pragma once
#include <string>

#include "quilvo/Interfaces/INoneBack.h"
#include "quilvo/WindowBase.h"

namespace Screens::MainMenu {

// The menu scene's window, on the local layer. A back step is refused while it is on top.
class MainMenuWindow final : public Quilvo::WindowBase, public Quilvo::Interfaces::INoneBack {
public:
    const std::string& Name() const override {
        static const std::string name = "MainMenu";
        return name;
    }

protected:
    // Adds the controller, then registers its default selectable under "MainMenu" with the
    // context's selectable mapper (when the context has one).
    void AddControllers() override;
};

} // namespace Screens::MainMenu
