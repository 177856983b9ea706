#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Input;
}

namespace ECS::Game::Bot {

// A tap of the primary pointer injected into the frame's input: Press puts the pointer down at a
// screen point, a Release on a later frame lets it go, so the press lasts one frame. `input` is
// borrowed and must outlive the press.
class PointerPress {
public:
    explicit PointerPress(engine::Input& input) : _input(input) {}

    void Press(glm::vec2 screen);
    // Lets go of the pointer if it is down; true when it was.
    bool Release();

private:
    engine::Input& _input;
    bool _pressed = false;
};

} // namespace ECS::Game::Bot
