#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/rx/Disposable.h"
#include "game/ecs/links/IReinitializable.h"
#include "game/views/HumanoidView.h"

namespace engine::physics {
class Rigidbody;
}

namespace ECS::Game::Views {

// The player's character. Its object carries a rigid body that stays kinematic (placed by the
// track) until the character falls at game over. The only view that writes game state: its
// link and reset set the character's walk state to the start of the track.
class PlayerView final : public HumanoidView, public IReinitializable {
public:
    using HumanoidView::HumanoidView;

    engine::Transform* CharacterView = nullptr;
    engine::physics::Rigidbody* Body = nullptr;

    void Link(engine::ecs::Entity entity) override;
    // Falls under physics 0.45 s from now (unless reset first).
    void OnFall() override;
    void Reinitialize() override;
    // Walks to the world point `to` over `seconds` (turned toward it, in the walk pose), then
    // calls `arrived`. Without a tween manager it is there at once. Ends with the view's object.
    void WalkTo(glm::vec3 to, float seconds, std::function<void()> arrived);

    void OnDestroy() override { _disposable.Dispose(); }

private:
    engine::rx::SerialDisposable _disposable;
};

} // namespace ECS::Game::Views
