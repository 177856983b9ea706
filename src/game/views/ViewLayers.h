#pragma once

namespace engine {
class GameObject;
}

namespace ECS::Game::Views {

// The render layer of the pool: its own camera draws it over the scene, so nothing of the
// track hides a pool tile, the tray or a tile flying from it.
inline constexpr int PoolLayer = 8;

// Puts every mesh renderer and text label of `object` and its children on `layer`.
void SetRenderLayer(engine::GameObject& object, int layer);

} // namespace ECS::Game::Views
