#pragma once
#include <string>

#include "quilvo/Interfaces/IPopUp.h"
#include "quilvo/WindowBase.h"

namespace Screens::Pause {

// The pause pop-up of the game scene, on the local layer, opened by the simulation when it grants
// a pause (WindowPauseMenuRequests). The window under it stays visible without the focus.
class PauseWindow final : public Quilvo::WindowBase, public Quilvo::Interfaces::IPopUp {
public:
    const std::string& Name() const override {
        static const std::string name = "Pause";
        return name;
    }

protected:
    // Adds the controller and registers Resume as the window's default selection with the
    // context's selectable mapper (when there is one), which then restores the button used last.
    void AddControllers() override;
};

} // namespace Screens::Pause
