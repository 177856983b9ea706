#include "game/systems/DominoFabricLastNext.h"

#include "engine/core/GameObject.h"
#include "game/ecs/extensions/EcsEntityCreationExt.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Systems {

Entity DominoFabricLastNext::GetNewDomino(DominoFabricContext& context) {
    if (context.isOutline) return CreateTile(DominoComponent::Empty);
    const int r1 = _random.Range(1, 7);
    const int r2 = _random.Range(1, 7);
    const int a = context.lastDominoOnScene != DominoComponent::Empty ? context.lastDominoOnScene.SideValueB : r1;
    const int b = context.nextDominoOnScene != DominoComponent::Empty ? context.nextDominoOnScene.SideValueA : r2;
    return CreateTile(DominoComponent{a, b});
}

Entity DominoFabricLastNext::CreateTile(DominoComponent value) {
    Views::DominoView& view = _views.InstantiateDomino(_prefabs.DominoPrefab);
    view.GetGameObject().SetActive(false);
    const Entity entity = Utils::Extensions::EcsEntityCreationExt::CreateMonoLinkEntity(_world, view);
    entity.Get<DominoComponent>() = value;
    return entity;
}

} // namespace ECS::Game::Systems
