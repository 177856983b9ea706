#include "game/views/DominoPoolView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/views/DominoView.h"
#include "game/views/ViewLayers.h"

namespace ECS::Game::Views {

void DominoPoolView::AddDomino(DominoView& dominoView) {
    engine::Transform& slot = engine::Instantiate(Containter, &GetTransform());
    slot.GetGameObject().SetActive(true);
    dominoView.GetTransform().SetParent(&slot, false);
    slot.SetParent(LayoutGroup ? LayoutGroup : &GetTransform(), false);
    dominoView.PoolContainer = &slot.GetGameObject();
    // A pool tile is on show: its body and labels are made now, so they take the pool's layer.
    dominoView.BuildVisual();
    SetRenderLayer(dominoView.GetGameObject(), PoolLayer);
}

} // namespace ECS::Game::Views
