#pragma once
#include "engine/core/SceneManager.h"
#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Scheduler.h"
#include "game/ecs/core/SceneData.h"
#include "game/systems/IInGameMenuRequests.h"
#include "game/systems/SystemsCommon.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/ICommonGameDataService.h"

namespace ECS::Game::Systems {

// Starts the game scene once: loads the progress (publishing it with SignalBindProperties before
// the progress entity exists), creates the stage entity (GameStart), links the scene's marker
// views, creates the zeroed run entity, asks for GameStart and for the first level build. The
// character is linked in the next frame; one frame after that GameStart is asked for again and
// the in-game menu opens. Both callbacks belong to SceneData and end with it.
class GameInitializeSystem final : public engine::ecs::IInitSystem {
public:
    using DataService = Runtime::Services::CommonPlayerData::ICommonGameDataService<
        Runtime::Services::CommonPlayerData::Data::CommonGameData>;
    using Inject = engine::di::Args<DataService&, engine::di::SignalBus&, Core::SceneData&, engine::SceneManager&,
                                    engine::rx::Scheduler&, IInGameMenuRequests*>;
    using Interfaces = engine::di::Interfaces<engine::ecs::IInitSystem>;

    GameInitializeSystem(DataService& data, engine::di::SignalBus& signals, Core::SceneData& sceneData,
                         engine::SceneManager& scenes, engine::rx::Scheduler& scheduler, IInGameMenuRequests* menu)
        : _data(data), _signals(signals), _sceneData(sceneData), _scenes(scenes), _scheduler(scheduler), _menu(menu) {}

    void Attach(World& world) override { _world = &world; }
    void Init() override;

private:
    void LoadProgress();
    template <class TView>
    void LinkSceneView(bool includeInactive);

    DataService& _data;
    engine::di::SignalBus& _signals;
    Core::SceneData& _sceneData;
    engine::SceneManager& _scenes;
    engine::rx::Scheduler& _scheduler;
    IInGameMenuRequests* _menu;
    World* _world = nullptr;
};

} // namespace ECS::Game::Systems
