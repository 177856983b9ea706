#pragma once
#include "game/ecs/links/LinkableView.h"

namespace ECS::Game::Views {

// The parent transform of the whole track; track coordinates are local to it.
class DominoesRootView final : public LinkableView {};

// The camera rig that follows the character.
class CameraView final : public LinkableView {};

// The overlay shown during the tutorial stop and hidden in play; may start inactive.
class FaderView final : public LinkableView {};

} // namespace ECS::Game::Views
