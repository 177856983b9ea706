#pragma once
#include "engine/di/Inject.h"
#include "game/config/IGameConfig.h"
#include "game/systems/IDominoFabric.h"
#include "game/ecs/components/InTweenComponent.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoPoolView.h"

namespace ECS::Game::Systems {

// Adds at most one tile per tick to the pool, in the order of the level's pool sequence, while
// the stage is Play or GameStart, the pool holds fewer than its maximum and the sequence lasts.
// A change to any other stage asked for earlier in the tick counts as made: the tick in which
// the character reaches the finish (the progress then names the next level) adds nothing.
class FillPoolSystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<Runtime::DataBase::General::GameCFG::IGameConfig&, IDominoFabric&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    FillPoolSystem(Runtime::DataBase::General::GameCFG::IGameConfig& config, IDominoFabric& fabric)
        : _config(config), _fabric(fabric) {}

    void Attach(World& world) override;
    void Run() override;

private:
    Runtime::DataBase::General::GameCFG::IGameConfig& _config;
    IDominoFabric& _fabric;
    Filter<Inc<DominoComponent, InPoolComponent>>* _pool = nullptr;
    Filter<Inc<MonoLinkComponent<Views::DominoPoolView>>>* _poolView = nullptr;
    Filter<Inc<GameDataComponent>>* _progress = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<RuntimeDataComponent>>* _runtime = nullptr;
    Filter<Inc<ChangeStageComponent>>* _stageChanges = nullptr;
    Filter<Inc<Components::InTweenComponent>>* _flying = nullptr;
};

} // namespace ECS::Game::Systems
