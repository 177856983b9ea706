#pragma once
#include "engine/core/Random.h"
#include "engine/di/Inject.h"
#include "game/config/PrefabsList.h"
#include "game/systems/IDominoFabric.h"
#include "game/views/IGameViewFactory.h"
#include "game/views/MarkerViews.h"

namespace ECS::Game::Systems {

// The tile factory: a tile continues its neighbours (side A = side B of the tile before, side B
// = side A of the tile after) and takes random values 1..6 where a neighbour is empty. Both
// random values are drawn for every tile, also when the neighbours decide both.
class DominoFabricLastNext final : public IDominoFabric {
public:
    using Inject = engine::di::Args<World&, Views::IGameViewFactory&, Runtime::DataBase::General::GameCFG::IPrefabsBase&,
                                    engine::Random&>;
    using Interfaces = engine::di::Interfaces<IDominoFabric>;

    DominoFabricLastNext(World& world, Views::IGameViewFactory& views,
                         Runtime::DataBase::General::GameCFG::IPrefabsBase& prefabs, engine::Random& random)
        : _world(world), _views(views), _prefabs(prefabs.PrefabsList()), _random(random),
          _root(&world.GetFilter<Inc<MonoLinkComponent<Views::DominoesRootView>>>()) {}

    Entity GetNewDomino(DominoFabricContext& context) override;

private:
    Entity CreateTile(DominoComponent value, bool awake);

    World& _world;
    Views::IGameViewFactory& _views;
    Runtime::DataBase::General::GameCFG::PrefabsList _prefabs;
    engine::Random& _random;
    Filter<Inc<MonoLinkComponent<Views::DominoesRootView>>>* _root;
};

} // namespace ECS::Game::Systems
