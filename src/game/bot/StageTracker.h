#pragma once
#include <vector>

#include "game/bot/LevelPlan.h"
#include "game/ecs/components/EGameStage.h"

namespace engine::ecs {
class World;
}

namespace ECS::Game::Bot {

// What a player bot keeps of the running game from frame to frame: the stage and how long it
// has lasted, whether the bot has taken the stage's one action (retry, next level), and the plan
// of the level, made again when the world is new or a level other than the planned one starts.
// A new world counts as a new stage.
class StageTracker {
public:
    // `levels` is borrowed and must outlive the tracker.
    explicit StageTracker(const std::vector<Runtime::DataBase::General::GameCFG::LevelConfigElement>& levels)
        : _levels(levels) {}

    // Reads `world` once a frame, `deltaTime` after the previous frame. False when the world has
    // no game data yet: then nothing is planned and the world is not yet taken as seen.
    bool Update(engine::ecs::World& world, float deltaTime);

    Components::EGameStage Stage() const { return _stage; }
    float TimeInStage() const { return _stageTime; }
    // The stage's action is not taken yet and the stage has lasted `delaySeconds`.
    bool ActionDue(float delaySeconds) const { return !_actedOnStage && _stageTime >= delaySeconds; }
    void MarkActed() { _actedOnStage = true; }
    const LevelPlan& Plan() const { return _plan; }

private:
    const std::vector<Runtime::DataBase::General::GameCFG::LevelConfigElement>& _levels;
    const void* _plannedWorld = nullptr;
    LevelPlan _plan;
    Components::EGameStage _stage = Components::EGameStage::GameStart;
    float _stageTime = 0.0f;
    bool _actedOnStage = false;
};

} // namespace ECS::Game::Bot
