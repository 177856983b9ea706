/*
 * Writes pointer events into the ECS world, each on a new entity of its own, and on pointer down
 * also hands the pressed world point to the player entity. The armed flag gates down and up but
 * not drag.
 */
#include "screens/TouchPad/TouchpadInput.h"

#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/input/PointerDownComponent.h"
#include "game/ecs/components/input/PointerDragComponent.h"
#include "game/ecs/components/input/PointerUpComponent.h"
#include "game/ecs/components/input/RemapPointComponent.h"
#include "game/ecs/core/components/EventAddComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"

namespace Screens::TouchPad {

using namespace ECS::Game::Components::Input;

void TouchpadInput::OnDrag(const TouchpadEvent& event) {
    auto& drag = _world.NewEntity().Get<PointerDragComponent>();
    drag.Position = glm::vec2(event.RaycastWorldPosition.x, event.RaycastWorldPosition.y);
}

void TouchpadInput::OnPointerDown(const TouchpadEvent& event) {
    if (!_active) return;
    // The press is recorded before the player is looked up, so it reaches the world even when
    // there is no live player. It carries screen pixels, while the remap point below uses world
    // coordinates.
    _world.NewEntity().Get<PointerDownComponent>().Position = event.Position;
    const engine::ecs::Entity player =
        ECS::Utils::Extensions::EcsExtensions::GetEntity<ECS::Game::Components::Flags::PlayerComponent>(_world);
    if (player.IsNull() || !player.IsAlive()) return;
    player.Get<RemapPointComponent>().Input = glm::vec2(event.RaycastWorldPosition.x, event.RaycastWorldPosition.y);
    // Get is called only to attach the marker; it follows the Input assignment, so the marked
    // component already holds the new point.
    player.Get<ECS::Core::Utils::ReactiveSystem::Components::EventAddComponent<RemapPointComponent>>();
}

void TouchpadInput::OnPointerUp(const TouchpadEvent& event) {
    if (!_active) return;
    _world.NewEntity().Get<PointerUpComponent>().Position = event.Position;
}

} // namespace Screens::TouchPad
