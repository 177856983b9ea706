/*
 * Writes one layer number into the renderers and labels found under an object; components added
 * later need another call.
 */
#include "game/views/ViewLayers.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"

namespace ECS::Game::Views {

void SetRenderLayer(engine::GameObject& object, int layer) {
    for (auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->Layer = layer;
    for (auto* label : object.GetComponentsInChildren<engine::TextLabel>(true)) label->Layer = layer;
}

} // namespace ECS::Game::Views
