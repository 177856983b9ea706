#include "game/bot/StageTracker.h"

#include "engine/ecs/World.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"

namespace ECS::Game::Bot {

namespace Ext = Utils::Extensions::EcsExtensions;
using Components::EGameStage;

bool StageTracker::Update(engine::ecs::World& world, float deltaTime) {
    const EGameStage stage = Ext::GetGameStageType(world);
    if (stage != _stage || &world != _plannedWorld) {
        _stage = stage;
        _stageTime = 0.0f;
        _actedOnStage = false;
    }
    _stageTime += deltaTime;
    const engine::ecs::Entity progress = Ext::GetEntity<Components::GameDataComponent>(world);
    if (progress.IsNull()) return false;
    const int levelIndex = progress.Get<Components::GameDataComponent>().ReferenceGameData.CurrentLevelIndex->Value();
    if (&world != _plannedWorld || (stage == EGameStage::GameStart && levelIndex != _plan.LevelIndex())) {
        _plannedWorld = &world;
        _plan.Make(_levels, levelIndex);
    }
    return true;
}

} // namespace ECS::Game::Bot
