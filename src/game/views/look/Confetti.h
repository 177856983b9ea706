#pragma once
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Mesh;
class MeshRenderer;
class ParticleEffect;
} // namespace engine

namespace ECS::Game::Views::Look {

// Paper confetti: when `Leader` starts playing, `Count` small two-sided cards burst up from the
// object, tumble and flutter down under drag. All cards are one mesh rebuilt each frame, with one
// sub-mesh per colour slot of the renderer, so the shower costs a draw per colour and nothing
// once it is over (the renderer is disabled).
class ConfettiShower final : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleEffect> Leader;
    engine::MeshRenderer* Renderer = nullptr;
    std::shared_ptr<engine::Mesh> Cards;
    int Colours = 5;
    int Count = 110;
    float Lifetime = 3.2f;

    void Update() override;
    void Burst();
    bool Showing() const { return !_cards.empty(); }

private:
    struct Card {
        glm::vec3 Position, Velocity, Axis;
        float Angle, Spin, Phase, Age, Size;
        int Colour;
    };
    float Random01();
    void Rebuild();

    std::vector<Card> _cards;
    uint32_t _seed = 12345u;
    bool _wasPlaying = false;
};

} // namespace ECS::Game::Views::Look
