#pragma once
#include "game/ecs/components/EGameStage.h"

namespace ECS::Game::Components {

// The current stage; exactly one entity holds it.
struct GameStageComponent {
    EGameStage Value = EGameStage::GameOver;
};

} // namespace ECS::Game::Components
