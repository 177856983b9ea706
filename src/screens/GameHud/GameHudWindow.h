#pragma once
#include <string>

#include "quilvo/WindowBase.h"
#include "screens/TouchPad/TouchpadViewController.h"

namespace Screens::GameHud {

// The game scene's heads-up display: the touch pad and the level and coin read-out. Its name
// is the literal "GetType"; nothing opens it by name.
class GameHudWindow final : public Quilvo::WindowBase {
public:
    const std::string& Name() const override {
        static const std::string name = "GetType";
        return name;
    }

protected:
    void AddControllers() override;
};

} // namespace Screens::GameHud
