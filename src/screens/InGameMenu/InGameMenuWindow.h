#pragma once
#include <string>

#include "quilvo/WindowBase.h"

namespace Runtime::Screens::InGameMenu {

// The in-game menu: the overlay that follows the game stage (tap to play, retry, next level, the
// tutorial fader). Opened and stepped back from on the local window layer by the simulation.
class InGameMenuWindow : public Quilvo::WindowBase {
public:
    const std::string& Name() const override {
        static const std::string name = "InGameMenu";
        return name;
    }

protected:
    // The menu's controller joins with the game's windows.
    void AddControllers() override {}
};

} // namespace Runtime::Screens::InGameMenu
