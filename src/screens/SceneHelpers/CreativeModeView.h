#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInstaller.h"

namespace engine {
class Application;
class Camera;
class PreferenceStore;
class Scene;
class Transform;
} // namespace engine
namespace engine::anim {
class Animator;
}
namespace engine::physics {
class PhysicsWorld;
}
namespace ECS::Core {
class SceneData;
}

namespace Screens::SceneHelpers {

// The creative mode's pointer figure: while the preference "CreativeMode" is 1 the figure
// glides after the pointer over the board (at the height LockOnY), holds its "IsHold" pose while
// the button is down, and the pool tile under the pointer is highlighted. With any other value
// its object is destroyed at Start.
//
// Injected from the game context: the application (input, time, scenes), the preference store,
// the physics world and SceneData (the scene camera the highlight casts through).
class CreativeModeView final : public engine::Behaviour, public engine::di::IInjectable {
public:
    static const std::string IsHold;
    static constexpr const char* PreferenceKey = "CreativeMode";

    engine::Ref<engine::Transform> Pivot;
    engine::Ref<engine::anim::Animator> Animator;
    engine::Ref<engine::Camera> Camera;
    bool IsEnabled = false;
    float LockOnY = 6.9f;
    float speed = 2.0f;

    // The creative-mode set-up of the game scene: an object "CreativeMode" in `scene` holding the
    // view, and its figure, a small marker ball, as the pivot; `camera` maps the pointer.
    static CreativeModeView& Create(engine::Scene& scene, engine::Camera* camera);

    void InjectFrom(engine::di::Container& container) override;
    void Start() override;
    void Update() override;

    glm::vec3 CurrentPosition() const { return _currentPosition; }
    glm::vec3 TargetPosition() const { return _targetPosition; }

private:
    void UpdateHighlight();

    engine::Application* _app = nullptr;
    engine::PreferenceStore* _preferences = nullptr;
    engine::physics::PhysicsWorld* _physics = nullptr;
    engine::Ref<ECS::Core::SceneData> _sceneData;
    glm::vec3 _currentPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
};

// Spherical interpolation of two vectors: the direction turns along the great circle while the
// length goes linearly; t is clamped into [0, 1].
glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t);

} // namespace Screens::SceneHelpers
