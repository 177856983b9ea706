#pragma once

namespace ECS::Game::Components {

// The stage of a game scene; exactly one at a time.
enum class EGameStage : int {
    GameOver = 0,
    Play = 1,
    LevelCompleted = 2,
    GameStart = 3,
    Tutorial = 4,
    EnterGameOverTransition = 5,
    InGameOverTransition = 6,
};

} // namespace ECS::Game::Components
