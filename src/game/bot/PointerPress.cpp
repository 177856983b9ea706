#include "game/bot/PointerPress.h"

#include "engine/core/Input.h"

namespace ECS::Game::Bot {

void PointerPress::Press(glm::vec2 screen) {
    _input.SetMousePosition(screen);
    _input.SetMouseButton(0, true);
    _pressed = true;
}

bool PointerPress::Release() {
    if (!_pressed) return false;
    _input.SetMouseButton(0, false);
    _pressed = false;
    return true;
}

} // namespace ECS::Game::Bot
