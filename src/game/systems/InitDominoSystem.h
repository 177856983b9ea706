#pragma once
#include "engine/di/Inject.h"
#include "game/config/MaterialBase.h"
#include "game/config/PrefabsList.h"
#include "game/ecs/extensions/InitMonoEntitySystem.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/IGameViewFactory.h"

namespace ECS::Game::Systems {

// Dresses each newly linked tile view for its values, then activates it: an empty place shows
// only its outline and no labels; a tile gets the mesh of its pair, the body and side materials
// (the side-A slot shows the higher value, the body turned when side B is the lower), its labels.
class InitDominoSystem final : public Utils::Extensions::InitMonoEntitySystem<Views::DominoView> {
public:
    using Inject = engine::di::Args<Runtime::DataBase::General::GameCFG::IMaterialBase&,
                                    Runtime::DataBase::General::GameCFG::IPrefabsBase&, Views::IGameViewFactory&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    InitDominoSystem(Runtime::DataBase::General::GameCFG::IMaterialBase& materials,
                     Runtime::DataBase::General::GameCFG::IPrefabsBase& prefabs, Views::IGameViewFactory& views)
        : _materials(materials), _prefabs(prefabs.PrefabsList()), _views(views) {}

protected:
    void Init(Entity entity, Views::DominoView& view) override;

private:
    Runtime::DataBase::General::GameCFG::IMaterialBase& _materials;
    Runtime::DataBase::General::GameCFG::PrefabsList _prefabs;
    Views::IGameViewFactory& _views;
};

} // namespace ECS::Game::Systems
