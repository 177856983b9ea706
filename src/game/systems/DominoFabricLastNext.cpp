#include "game/systems/DominoFabricLastNext.h"

#include "engine/core/GameObject.h"
#include "game/ecs/extensions/EcsEntityCreationExt.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Systems {

Entity DominoFabricLastNext::GetNewDomino(DominoFabricContext& context) {
    if (context.isOutline) return CreateTile(DominoComponent::Empty, context.dressedBeforeDrawn);
    const int r1 = _random.Range(1, 7);
    const int r2 = _random.Range(1, 7);
    const int a = context.lastDominoOnScene != DominoComponent::Empty ? context.lastDominoOnScene.SideValueB : r1;
    const int b = context.nextDominoOnScene != DominoComponent::Empty ? context.nextDominoOnScene.SideValueA : r2;
    return CreateTile(DominoComponent{a, b}, context.dressedBeforeDrawn);
}

Entity DominoFabricLastNext::CreateTile(DominoComponent value, bool awake) {
    // Made asleep unless it is dressed before anything is drawn (InitDominoSystem dresses and
    // wakes it), and straight under the track root, keeping its local values as placing it does
    // later: it never passes through the end of the scene's root list.
    engine::Transform* root = nullptr;
    if (_root->Count() > 0)
        if (auto* rootView = _root->Get<MonoLinkComponent<Views::DominoesRootView>>(0).View) root = &rootView->GetTransform();
    Views::DominoView& view = awake ? _views.InstantiateDomino(_prefabs.DominoPrefab, root)
                                    : _views.InstantiateInactiveDomino(_prefabs.DominoPrefab, root);
    const Entity entity = Utils::Extensions::EcsEntityCreationExt::CreateMonoLinkEntity(_world, view);
    entity.Get<DominoComponent>() = value;
    return entity;
}

} // namespace ECS::Game::Systems
