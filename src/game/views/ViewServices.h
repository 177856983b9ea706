#pragma once

namespace engine {
class Input;
class Random;
} // namespace engine
namespace engine::rx {
class Scheduler;
}
namespace engine::tween {
class TweenManager;
}

namespace ECS::Game::Views {

// The engine services a view animates with, handed to it when its template builds it. All are
// borrowed from the application and outlive the scene.
struct ViewServices {
    engine::tween::TweenManager* Tweens = nullptr;
    engine::rx::Scheduler* Scheduler = nullptr;
    engine::Random* Random = nullptr;
    // The frame's input, for the screen's size and safe area (null: the whole view is safe).
    const engine::Input* Input = nullptr;
};

} // namespace ECS::Game::Views
