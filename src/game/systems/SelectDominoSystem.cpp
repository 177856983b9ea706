/*
 * Picks a pool tile by pointer. Run passes a series of cheap tests first and casts a ray only for
 * a fresh press, then hands the tile it finds to ChoosePoolTile, which the keyboard system uses as
 * well.
 */
#include "game/systems/SelectDominoSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/ecs/extensions/EcsFilterExt.h"
#include "game/systems/PoolTileSelection.h"

namespace ECS::Game::Systems {

void SelectDominoSystem::Attach(World& world) {
    _world = &world;
    _pool = &world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>, InPoolComponent>>();
    _last = &world.GetFilter<Inc<DominoComponent, LastComponent>>();
    _flying = &world.GetFilter<Inc<Components::InTweenComponent>>();
}

// The mouse is asked before the touches, and the first touch that has just begun wins, so one tick
// yields one press at most. Without a press, position is left as it was.
bool SelectDominoSystem::PointerPressed(glm::vec2& position) const {
    if (_input.GetMouseButtonDown(0)) {
        position = _input.MousePosition();
        return true;
    }
    for (const engine::Touch& touch : _input.Touches())
        if (touch.Phase == engine::Touch::EPhase::Began) {
            position = touch.Position;
            return true;
        }
    return false;
}

void SelectDominoSystem::Run() {
    if (_last->Count() == 0 || IsRunPaused(*_world)) return;
    glm::vec2 pointer{0.0f};
    if (!PointerPressed(pointer)) return;
    // One tap per landing: a tap while a tile is still on its way is not taken.
    if (_flying->Count() > 0) return;
    engine::Camera* camera = _sceneData.MainCamera.Get();
    if (!camera) return;
    const engine::physics::Ray ray = camera->ScreenPointToRay(pointer);
    engine::physics::RaycastHit hit;
    if (!_physics.Raycast(ray, hit) || !hit.Collider) return;
    Entity tile;
    // The collider's object is looked up among pool tiles only, so a hit on a tile already on the
    // track selects nothing.
    if (!Utils::Extensions::EcsFilterExt::TryGetLinkOf<Views::DominoView, InPoolComponent>(*_pool, hit.Collider->GetGameObject(),
                                                                                          tile))
        return;
    ChoosePoolTile(*_world, tile, _signals);
}

} // namespace ECS::Game::Systems
