#pragma once
#include "engine/core/Time.h"
#include "engine/di/Inject.h"
#include "game/config/IGameConfig.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/FinishView.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// Walks the character along the track in stage Play at the level's speed (tiles per second at
// its track position). Leaving a tile onto an empty place ends the run; leaving the last tile
// (or stepping onto the finish) completes the level: the pool clears, the character walks up to
// the chest, which opens (GameStageSystem has it dance after), "LEVEL_COMPLETED" is logged, the level index advances (after the ninth level
// back to the first), a save and the LevelCompleted stage are asked for. One tick never crosses
// more than one tile. In GameStart the character stands at its place.
class PlayerMoveSystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<Runtime::DataBase::General::GameCFG::IGameConfig&, engine::Time&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    PlayerMoveSystem(Runtime::DataBase::General::GameCFG::IGameConfig& config, engine::Time& time)
        : _config(config), _time(time) {}

    void Attach(World& world) override;
    void Run() override;

    static constexpr int LevelCount = 9;
    // How long the character takes from the finish to the chest it opens.
    static constexpr float ChestWalkSeconds = 0.7f;

private:
    Entity TileAt(int index) const;
    void PlaceOn(int index, float progress, Views::PlayerView& view);
    void CompleteLevel(Views::PlayerView& view);

    Runtime::DataBase::General::GameCFG::IGameConfig& _config;
    engine::Time& _time;
    World* _world = nullptr;
    Filter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>* _player = nullptr;
    Filter<Inc<InPoolComponent>>* _pool = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<MonoLinkComponent<Views::DominoView>, DominoComponent, PositionComponent>>* _tiles = nullptr;
    Filter<Inc<MonoLinkComponent<Views::FinishView>>>* _finish = nullptr;
    Filter<Inc<GameDataComponent>>* _progress = nullptr;
    Filter<Inc<RuntimeDataComponent>>* _runtime = nullptr;
};

} // namespace ECS::Game::Systems
