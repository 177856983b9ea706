#pragma once
#include <memory>

namespace engine {
class Application;
class Font;
class Renderer;
class Scene;
} // namespace engine

namespace demo {

// The UI canvas of the demo: a panel at the top right with a button (each click fills the
// radial gauge a little more), a sound toggle, the gauge and a status line. Works with the mouse
// and with the keyboard (arrows move, Enter presses, the button is selected first). Registers its
// event system in the UiEvents stage; lives as long as the application runs.
class DemoUi {
public:
    DemoUi(engine::Application& app, engine::Scene& scene, engine::Renderer& renderer);
    ~DemoUi();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace demo
