/*
 * Declares the window named "BlackScreen" and gives it one controller, which does the fading.
 */
#pragma once
#include <string>

#include "quilvo/Interfaces/IPopUp.h"
#include "quilvo/WindowBase.h"
#include "screens/BlackScreen/BlackScreenViewController.h"

namespace Screens::BlackScreen {

// The project-wide pop-up that covers every scene transition.
class BlackScreenWindow final : public Quilvo::WindowBase, public Quilvo::Interfaces::IPopUp {
public:
    const std::string& Name() const override {
        // A static local, so the returned reference stays valid after the call.
        static const std::string name = "BlackScreen";
        return name;
    }

protected:
    void AddControllers() override { AddController<BlackScreenViewController>(); }
};

} // namespace Screens::BlackScreen
