#pragma once
#include <string>

#include "quilvo/Interfaces/INoneHidden.h"
#include "quilvo/WindowBase.h"
#include "screens/TouchPad/TouchpadViewController.h"

namespace Screens::GameHud {

// The game scene's heads-up display: the touch pad and the level and coin read-out. Its name
// is the literal "GetType"; nothing opens it by name.
//
// The in-game menu opens over it two frames into every level and stays the top window through
// the whole run, so the HUD stays visible (active, unfocused) under newer windows: otherwise
// the read-outs would never be seen. The menu's views are ordered over it, so its controls
// still take the taps the touch pad would. Beside the menu's game-over and level-completed
// contents the read-outs are hidden (see GameHoodController); the touch pad stays.
class GameHudWindow final : public Quilvo::WindowBase, public Quilvo::Interfaces::INoneHidden {
public:
    const std::string& Name() const override {
        static const std::string name = "GetType";
        return name;
    }

protected:
    void AddControllers() override;
};

} // namespace Screens::GameHud
