/*
 * Simulates a burst of paper cards on the CPU and draws them as one mesh. Update watches the
 * leader effect for the moment it starts, advances the cards, drops the expired ones and has
 * Rebuild write their geometry anew. Card positions are local to the object, and a card with
 * negative age is waiting: it neither moves nor is drawn.
 */
#include "game/views/look/Confetti.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace ECS::Game::Views::Look {

float ConfettiShower::Random01() {
    // Unsigned overflow wraps by definition and serves as the modulus. The fixed starting seed
    // makes the sequence repeat from run to run.
    _seed = _seed * 1664525u + 1013904223u;
    // The 24 bits kept fit a float exactly, so the result stays below 1.
    return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

void ConfettiShower::Burst() {
    // A new burst replaces cards still in the air.
    _cards.clear();
    for (int i = 0; i < Count; ++i) {
        const float angle = 6.2831853f * Random01();
        const float out = 1.5f + 3.5f * Random01();
        Card card;
        card.Position = {0.0f, 0.0f, 0.0f};
        card.Velocity = {std::cos(angle) * out, 5.0f + 4.0f * Random01(), std::sin(angle) * out * 0.4f};
        // The small z term avoids normalizing a zero vector when all three draws are 0.5.
        card.Axis = glm::normalize(glm::vec3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f) + glm::vec3(0.0f, 0.0f, 1e-3f));
        card.Angle = 6.2831853f * Random01();
        card.Spin = 5.0f + 9.0f * Random01();
        card.Phase = 6.2831853f * Random01();
        card.Age = -0.25f * Random01(); // a ragged start reads as a burst, not a sphere
        card.Size = 0.09f + 0.06f * Random01();
        // Deals colours in turn, 22 cards each for 110 cards and 5 colours; max avoids a modulo by
        // zero.
        card.Colour = i % std::max(Colours, 1);
        _cards.push_back(card);
    }
}

void ConfettiShower::Update() {
    if (auto* leader = Leader.Get()) {
        const bool playing = leader->IsPlaying();
        // Only the change from stopped to playing fires, otherwise every frame of the effect would
        // restart the shower.
        if (playing && !_wasPlaying) Burst();
        _wasPlaying = playing;
    }
    const engine::Scene* scene = GetGameObject().GetScene();
    const float dt = scene ? scene->Manager().GetTime().DeltaTime() : 0.0f;
    for (Card& card : _cards) {
        card.Age += dt;
        if (card.Age < 0.0f) continue;
        // Strong drag with a sideways flutter: paper floats rather than falls.
        card.Velocity.y -= 6.0f * dt;
        // The exponential makes drag independent of frame length. Drag alone would let the fall
        // approach 6 / 1.6 = 3.75 units per second, so the limit below sets the floating speed.
        card.Velocity *= std::exp(-1.6f * dt);
        card.Velocity.y = std::max(card.Velocity.y, -1.4f);
        card.Position += card.Velocity * dt;
        card.Position.x += std::sin(card.Age * 4.0f + card.Phase) * 0.6f * dt;
        card.Angle += card.Spin * dt;
    }
    std::erase_if(_cards, [&](const Card& card) { return card.Age > Lifetime; });
    Rebuild();
}

void ConfettiShower::Rebuild() {
    // Done before the early return so that the renderer goes off once the last card expires; the
    // old geometry stays in the mesh unseen.
    if (Renderer) Renderer->SetEnabled(!_cards.empty());
    if (!Cards || _cards.empty()) return;
    engine::Mesh& mesh = *Cards;
    mesh.Positions.clear();
    mesh.Normals.clear();
    mesh.Uvs.clear();
    mesh.Indices.clear();
    mesh.SubMeshes.clear();
    // Grouping by colour gives each sub-mesh one unbroken index range. A colour with no visible
    // cards still adds an empty range, keeping sub-mesh numbers equal to material slots.
    for (int colour = 0; colour < Colours; ++colour) {
        const auto start = static_cast<uint32_t>(mesh.Indices.size());
        for (const Card& card : _cards) {
            if (card.Colour != colour || card.Age < 0.0f) continue;
            const glm::quat turn = glm::angleAxis(card.Angle, card.Axis);
            const glm::vec3 u = turn * glm::vec3(card.Size, 0.0f, 0.0f), v = turn * glm::vec3(0.0f, card.Size * 0.6f, 0.0f);
            const glm::vec3 n = turn * glm::vec3(0.0f, 0.0f, -1.0f);
            const glm::vec3 corners[4] = {card.Position - u - v, card.Position - u + v, card.Position + u + v, card.Position + u - v};
            // Each face gets its own four vertices because the normals differ, and the back
            // reverses its winding so it is seen from behind: 8 vertices and 12 indices per card.
            for (float side : {1.0f, -1.0f}) {
                const auto base = static_cast<uint32_t>(mesh.Positions.size());
                for (const glm::vec3& c : corners) {
                    mesh.Positions.push_back(c);
                    mesh.Normals.push_back(n * side);
                    mesh.Uvs.push_back({0.0f, 0.0f});
                }
                if (side > 0.0f) mesh.Indices.insert(mesh.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
                else mesh.Indices.insert(mesh.Indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
            }
        }
        mesh.SubMeshes.push_back({start, static_cast<uint32_t>(mesh.Indices.size()) - start});
    }
    mesh.MarkChanged();
}

} // namespace ECS::Game::Views::Look
