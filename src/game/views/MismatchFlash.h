#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class MeshRenderer;
struct Material;
} // namespace engine

namespace ECS::Game::Views {

// Marks the end(s) of a wrong tile that do not fit: after `Delay` seconds (the tile's flight)
// the material slots in `Slots` blink red `Blinks` times and then stay red.
class MismatchFlash final : public engine::Behaviour {
public:
    engine::MeshRenderer* Renderer = nullptr;
    std::vector<int> Slots;
    float Delay = 0.5f;
    float Period = 0.3f;
    int Blinks = 4;

    void Update() override;
    // Whether the marked ends show red now.
    bool Red() const { return _red; }

private:
    void Show(bool red);

    float _elapsed = 0.0f;
    bool _red = false;
    std::vector<std::shared_ptr<engine::Material>> _original;
};

} // namespace ECS::Game::Views
