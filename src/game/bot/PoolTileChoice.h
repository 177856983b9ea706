#pragma once
#include <optional>

#include <glm/vec2.hpp>

namespace engine {
class Camera;
}
namespace engine::ecs {
class World;
}
namespace ECS::Game::Views {
class DominoView;
}

namespace ECS::Game::Bot {

class LevelPlan;

// The pool tiles a player could tap into the current gap (the place after the last placed tile).
// Only tiles shown in the pool count: not inactive ones, nor ones waiting to be destroyed.
struct PoolTileChoice {
    // The first that fits between the last and next placed tiles and is the plan's tile for the
    // gap (any fitting tile where the plan says nothing); null when none is.
    Views::DominoView* Fitting = nullptr;
    // The first that does not fit the gap (a wrong move); null when every tile fits.
    Views::DominoView* NotFitting = nullptr;
};

// Both null while no tile is placed yet.
PoolTileChoice ChoosePoolTile(engine::ecs::World& world, const LevelPlan& plan);

// Where `tile` shows on screen through `camera` (pixels, origin bottom-left), or nothing when it
// is behind the camera.
std::optional<glm::vec2> TileScreenPoint(const engine::Camera& camera, const Views::DominoView& tile);

} // namespace ECS::Game::Bot
