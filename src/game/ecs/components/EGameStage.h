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

// The stage's name as logs and errors write it; a value outside the enumeration answers null.
constexpr const char* StageName(EGameStage stage) {
    switch (stage) {
    case EGameStage::GameOver: return "GameOver";
    case EGameStage::Play: return "Play";
    case EGameStage::LevelCompleted: return "LevelCompleted";
    case EGameStage::GameStart: return "GameStart";
    case EGameStage::Tutorial: return "Tutorial";
    case EGameStage::EnterGameOverTransition: return "EnterGameOverTransition";
    case EGameStage::InGameOverTransition: return "InGameOverTransition";
    }
    return nullptr;
}

} // namespace ECS::Game::Components
