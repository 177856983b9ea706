#pragma once
#include "game/ecs/components/EGameStage.h"

namespace ECS::Game::Components::Events {

// Event: switch to this stage.
struct ChangeStageComponent {
    EGameStage Value = EGameStage::GameOver;
};

} // namespace ECS::Game::Components::Events
