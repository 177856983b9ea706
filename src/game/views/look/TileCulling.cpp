/*
 * Each Update builds the camera's six view planes, tests every tile's centre against them as a
 * sphere of Radius, and switches the visual and its animator only when the answer changes. Tiles
 * enter through Add, and entries whose visual is gone are dropped during the same pass. Without a
 * camera, nothing changes, the culled count included.
 */
#include "game/views/look/TileCulling.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace ECS::Game::Views::Look {

void TileCulling::Add(engine::GameObject& visual, engine::anim::Animator* animator) {
    Tile tile{&visual, animator};
    // Added hidden: held like a tile that left the view.
    if (!visual.ActiveSelf() && animator && animator->Enabled()) {
        animator->SetEnabled(false);
        tile.AnimatorHeld = true;
    }
    _tiles.push_back(std::move(tile));
}

void TileCulling::Update() {
    const engine::Camera* camera = Target.Get();
    if (!camera) return;
    // The six planes of the view volume (Gribb and Hartmann), normalised, pointing inwards.
    const glm::mat4 m = camera->ProjectionMatrix() * camera->ViewMatrix();
    std::array<glm::vec4, 6> planes;
    for (int i = 0; i < 3; ++i) {
        // GLM indexes columns first, so this gathers row i. A point is inside when -w <= row <= w,
        // which gives the two planes below.
        const glm::vec4 row(m[0][i], m[1][i], m[2][i], m[3][i]);
        const glm::vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
        planes[2 * i] = w + row;
        planes[2 * i + 1] = w - row;
    }
    // Unit normals make the plane test a world distance, comparable with Radius.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));

    _culled = 0;
    for (size_t k = 0; k < _tiles.size();) {
        engine::GameObject* visual = _tiles[k].Visual.Get();
        if (!visual) {
            // The last tile fills the gap and k stays put, so the moved tile is tested too.
            _tiles[k] = std::move(_tiles.back());
            _tiles.pop_back();
            continue;
        }
        const glm::vec3 centre = visual->GetTransform().Position();
        bool inView = true;
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -Radius) {
                inView = false;
                break;
            }
        if (visual->ActiveSelf() != inView) {
            visual->SetActive(inView);
            Tile& tile = _tiles[k];
            if (engine::anim::Animator* animator = tile.Animator.Get()) {
                // An animator its owner had already disabled is not marked held, so it stays
                // disabled when the tile returns.
                if (!inView && animator->Enabled()) {
                    animator->SetEnabled(false);
                    tile.AnimatorHeld = true;
                } else if (inView && tile.AnimatorHeld) {
                    animator->SetEnabled(true);
                    tile.AnimatorHeld = false;
                }
            }
        }
        if (!inView) ++_culled;
        ++k;
    }
}

} // namespace ECS::Game::Views::Look
