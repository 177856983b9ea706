#pragma once
#include "quilvo/Interfaces/IWindow.h"

namespace Quilvo {

// The root of every window class; opening requests name a class derived from it.
class Window : public Interfaces::IWindow {
public:
    const std::string& Name() const override = 0;
    void SetState(const Models::UiWindowState& state) override = 0;
    void Back() override = 0;
    std::vector<Interfaces::IUiElement*> GetUiElements() const override = 0;
};

} // namespace Quilvo
