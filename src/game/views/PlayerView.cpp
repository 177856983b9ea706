/*
 * Drives the player's character through walking, falling and reset, keeping physics and animation
 * in step. The body is kinematic from Link until a delayed timer in OnFall releases it, and
 * Reinitialize cancels that timer and takes the body back.
 */
#include "game/views/PlayerView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Lifetime.h"
#include "engine/rx/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/ecs/components/flags/PlayerComponent.h"

namespace ECS::Game::Views {

using Components::Flags::PlayerComponent;

void PlayerView::Link(engine::ecs::Entity entity) {
    Entity = entity;
    entity.Get<PlayerComponent>() = PlayerComponent{0, 0.0f};
    if (Body) Body->SetKinematic(true);
}

void PlayerView::OnFall() {
    HumanoidView::OnFall();
    if (!_services.Scheduler) return;
    engine::physics::Rigidbody* body = Body;
    auto timer = _services.Scheduler->AfterSeconds(0.45, [body] {
        if (body) body->SetKinematic(false);
    });
    // The timer holds a raw body pointer, so it is tied to the object's life; the serial slot
    // below also lets a reset or a second fall cancel it.
    engine::rx::AddTo(timer, GetGameObject());
    _disposable.Set(timer);
}

void PlayerView::WalkTo(glm::vec3 to, float seconds, std::function<void()> arrived) {
    engine::Transform& self = GetTransform();
    const glm::vec3 from = self.Position();
    glm::vec3 heading = to - from;
    heading.y = 0.0f;
    // A target straight above or below leaves no heading, and normalizing zero would give an
    // invalid rotation.
    if (glm::dot(heading, heading) > 1e-6f) self.SetRotation(engine::Transform::LookRotation(glm::normalize(heading)));
    // The walk stays at the starting height, whatever the target's y.
    to.y = from.y;
    if (!_services.Tweens || seconds <= 0.0f) {
        self.SetPosition(to);
        if (arrived) arrived();
        return;
    }
    OnWalk();
    _services.Tweens->Move(self, to, seconds).SetEase(engine::tween::EEase::Linear).SetLink(GetGameObject()).OnComplete(std::move(arrived));
}

void PlayerView::Reinitialize() {
    // Comes first: a fall still pending would release the body after the reset.
    _disposable.Set(nullptr);
    OnRestart();
    if (Body) Body->SetKinematic(true);
    if (Entity.IsAlive()) Entity.Get<PlayerComponent>() = PlayerComponent{0, 0.0f};
    if (CharacterView) {
        CharacterView->SetLocalPosition(glm::vec3(0.0f));
        CharacterView->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    OnIdle();
}

} // namespace ECS::Game::Views
