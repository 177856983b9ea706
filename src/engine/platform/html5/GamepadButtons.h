#pragma once
#include <array>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

// The buttons of a browser gamepad with the standard mapping, as the Gamepad API numbers them
// (0 bottom face button, 1 right face button, 8 back/select, 9 start, 12 to 15 the d-pad), read
// once a frame: Press answers the game's buttons that went down since the previous reading.
// A pad that disappears or has fewer buttons reads as released.
class GamepadButtons {
public:
    static constexpr int Standard = 16;

    // `pressed` holds the pad's buttons (any count; missing ones are released).
    std::vector<EGamepadButton> Press(const std::vector<bool>& pressed);

private:
    std::array<bool, Standard> _down{};
};

} // namespace engine
