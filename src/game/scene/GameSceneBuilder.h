#pragma once
#include "game/config/GameConfigRecords.h"
#include "game/views/ViewServices.h"

namespace engine {
class Camera;
class Scene;
} // namespace engine
namespace engine::physics {
class PhysicsWorld;
}
namespace ECS::Core {
class SceneData;
}
namespace ECS::Game::Views::Look {
class GameLook;
}

namespace ECS::Game::Scene {

// What the game scene is made of, for its context and for tools that look at it.
struct GameSceneObjects {
    Core::SceneData* SceneData = nullptr;
    engine::Camera* Camera = nullptr;
    // Draws the pool and its tray over the scene (same place and lens as Camera).
    engine::Camera* PoolCamera = nullptr;
};

// Builds the game scene's fixed objects into `scene`: light, sky and sea, the track root (turned
// so the track runs along world z), the camera rig with the pool row and the tutorial fader in
// front of the camera, the character, the confetti of the win effect and SceneData. Tiles and the
// finish are made later by the level build.
GameSceneObjects BuildGameScene(engine::Scene& scene, Views::Look::GameLook& look, engine::physics::PhysicsWorld& physics,
                                Views::ViewServices services);

} // namespace ECS::Game::Scene
