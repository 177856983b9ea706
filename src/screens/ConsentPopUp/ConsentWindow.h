#pragma once
#include <string>

#include "quilvo/Interfaces/IPopUp.h"
#include "quilvo/WindowBase.h"
#include "screens/ConsentPopUp/ConsentPopUpViewController.h"

namespace Screens::ConsentPopUp {

// The yes/no question pop-up of the menu and game scenes, on the local layer. Opened through
// UiExtensions::OpenQuestionPopUp.
class ConsentWindow final : public Quilvo::WindowBase, public Quilvo::Interfaces::IPopUp {
public:
    const std::string& Name() const override {
        static const std::string name = "ConsentPopUp";
        return name;
    }

protected:
    void AddControllers() override { AddController<ConsentPopUpViewController>(); }
};

} // namespace Screens::ConsentPopUp
