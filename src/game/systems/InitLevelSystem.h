#pragma once
#include "engine/di/Inject.h"
#include "game/config/IGameConfig.h"
#include "game/config/PrefabsList.h"
#include "game/ecs/components/track/InitLevelEvent.h"
#include "game/systems/IDominoFabric.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/IGameViewFactory.h"

namespace ECS::Game::Systems {

// Builds the track of the current level: the fixed tiles at their positions, an empty place at
// every index between them (and below the first), in ascending order, then the finish on the
// index of the last tile. Throws std::out_of_range for a level index without configuration.
class InitLevelSystem final : public Core::ReactiveSystem<InitLevelEvent> {
public:
    using Inject = engine::di::Args<Runtime::DataBase::General::GameCFG::IGameConfig&,
                                    Runtime::DataBase::General::GameCFG::IPrefabsBase&, Views::IGameViewFactory&,
                                    IDominoFabric&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    InitLevelSystem(Runtime::DataBase::General::GameCFG::IGameConfig& config,
                    Runtime::DataBase::General::GameCFG::IPrefabsBase& prefabs, Views::IGameViewFactory& views,
                    IDominoFabric& fabric)
        : _config(config), _prefabs(prefabs.PrefabsList()), _views(views), _fabric(fabric) {}

    void Attach(World& world) override;

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_events; }
    void Execute(Entity entity) override;

private:
    void PlaceAt(Entity entity, int index);

    Runtime::DataBase::General::GameCFG::IGameConfig& _config;
    Runtime::DataBase::General::GameCFG::PrefabsList _prefabs;
    Views::IGameViewFactory& _views;
    IDominoFabric& _fabric;
    World* _world = nullptr;
    Filter<Inc<InitLevelEvent>>* _events = nullptr;
    Filter<Inc<GameDataComponent>>* _progress = nullptr;
};

} // namespace ECS::Game::Systems
