#pragma once

namespace engine {
class GameObject;
}

namespace ECS::Game::Views {

// The render layers of the pool's tray and of its tiles: a camera each draws them over the
// scene, the tiles' last, so nothing of the track hides the tray or a pool tile, and the tray
// never hides a tile flying from it.
inline constexpr int PoolLayer = 8;
inline constexpr int TrayLayer = 9;

// Puts every mesh renderer and text label of `object` and its children on `layer`.
void SetRenderLayer(engine::GameObject& object, int layer);

} // namespace ECS::Game::Views
