/*
 * Moves a marker after the pointer and highlights the pool tile under it. Injection comes first,
 * since Start reads the preference to decide whether the object stays. Update then takes a target
 * from the pointer, eases the current position towards it with Slerp and places the pivot, and
 * finally refreshes the highlight with a ray of its own.
 */
#include "screens/SceneHelpers/CreativeModeView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/views/look/GameLook.h"
#include "game/ecs/core/SceneData.h"
#include "game/views/DominoView.h"

namespace Screens::SceneHelpers {

using ECS::Game::Views::DominoView;

const std::string CreativeModeView::IsHold = "IsHold";

glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t) {
    // Written as a negation so that a NaN t also returns the start.
    if (!(t > 0.0f)) return from;
    if (t >= 1.0f) return to;
    const float lengthFrom = glm::length(from);
    const float lengthTo = glm::length(to);
    // A vector of no length has no direction to turn, so the ends are joined by a straight line.
    // The marker's first move goes this way, as it starts from the origin.
    if (lengthFrom < 1e-6f || lengthTo < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / lengthFrom;
    const glm::vec3 b = to / lengthTo;
    // Rounding can push the product of two unit vectors just past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = lengthFrom + (lengthTo - lengthFrom) * t;
    // Nearly equal directions leave almost nothing to build an axis from, and a straight blend is
    // as good at this angle.
    if (angle < 1e-5f) return glm::normalize(a + (b - a) * t) * length;
    // Taking away b's part along a leaves the direction at right angles to a in which to turn.
    // From (2, 0, 0) to (0, 0, 4) at t = 0.5 the angle is 90 degrees, the turn 45 and the length
    // 3, which gives about (2.12, 0, 2.12).
    glm::vec3 axis = b - a * cosine;
    // The x axis serves as helper unless a points nearly along it, where the cross product would
    // shrink towards zero.
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis at right angles to them.
        axis = std::fabs(a.x) < 0.9f ? glm::cross(a, glm::vec3(1, 0, 0)) : glm::cross(a, glm::vec3(0, 1, 0));
    }
    axis = glm::normalize(axis);
    const float turned = angle * t;
    return (a * std::cos(turned) + axis * std::sin(turned)) * length;
}

CreativeModeView& CreativeModeView::Create(engine::Scene& scene, engine::Camera* camera) {
    engine::GameObject& root = scene.CreateGameObject("CreativeMode");
    auto& view = root.AddComponent<CreativeModeView>();
    engine::GameObject& figure = scene.CreateGameObject("Pivot");
    figure.GetTransform().SetParent(&root.GetTransform(), false);
    figure.AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::MeshBuilder::Sphere(0.18f, 16, 10)));
    figure.AddComponent<engine::MeshRenderer>(std::vector<std::shared_ptr<engine::Material>>{
        ECS::Game::Views::Look::GameLook::MakeMaterial(engine::Color{1.0f, 0.85f, 0.2f, 1.0f}, 0.5f, glm::vec3(0.35f, 0.3f, 0.05f))});
    view.Pivot = engine::Ref<engine::Transform>(&figure.GetTransform());
    // No Animator is set here, so Update skips the hold pose for a figure made this way.
    view.Camera = engine::Ref<engine::Camera>(camera);
    return view;
}

void CreativeModeView::InjectFrom(engine::di::Container& container) {
    _app = container.TryResolve<engine::Application>();
    _preferences = container.TryResolve<engine::PreferenceStore>();
    _physics = container.TryResolve<engine::physics::PhysicsWorld>();
    // Each of these may be absent; the places that use them check for null.
    _sceneData = engine::Ref<ECS::Core::SceneData>(container.TryResolve<ECS::Core::SceneData>());
}

void CreativeModeView::Start() {
    // Without a preference store the mode counts as 0, and the object is removed below.
    const int mode = _preferences ? _preferences->GetInt(PreferenceKey, 0) : 0;
    IsEnabled = mode == 1;
    _currentPosition = _targetPosition;
    if (!IsEnabled) engine::Destroy(GetGameObject());
}

void CreativeModeView::Update() {
    if (!IsEnabled || !_app) return;
    const engine::Input& input = _app->GetInput();
    if (engine::Camera* camera = Camera.Get()) {
        // The pointer at screen depth 0: where the ray through it starts.
        const glm::vec3 w = camera->ScreenPointToRay(input.MousePosition()).Origin;
        // Only x and z follow the pointer; the height stays fixed.
        _targetPosition = {w.x, LockOnY, w.z};
    }
    // A share of the remaining way is covered each frame, so the figure slows as it nears the
    // target. At speed 2 a frame of 1/60 s covers about 3.3 %, and one of 0.5 s or longer arrives
    // at once.
    _currentPosition = Slerp(_currentPosition, _targetPosition, _app->GetTime().DeltaTime() * speed);
    // The pivot stands one unit ahead along its own forward direction, so its position differs
    // from CurrentPosition.
    if (engine::Transform* pivot = Pivot.Get()) pivot->SetPosition(_currentPosition + pivot->Forward());
    if (engine::anim::Animator* animator = Animator.Get()) animator->SetBool(IsHold, input.GetMouseButton(0));
    UpdateHighlight();
}

namespace {

// A tile lying in its pool slot (not on the track).
bool InPool(const DominoView& view) {
    // A tile belongs to the pool by its parent's name or by being under its own PoolContainer; one
    // without a parent does not count.
    const engine::GameObject* parent = view.GetGameObject().Parent();
    if (!parent) return false;
    return parent->Name() == "Container(Clone)" || parent == view.PoolContainer;
}

} // namespace

void CreativeModeView::UpdateHighlight() {
    const std::vector<DominoView*> views = _app->Scenes().FindObjectsOfType<DominoView>();
    if (views.empty()) return;
    // Every pool tile is cleared before the ray is cast, so each early return below leaves none
    // lit. Tiles outside the pool are not touched.
    for (DominoView* view : views)
        if (InPool(*view)) view->SetHighlight(false);
    ECS::Core::SceneData* sceneData = _sceneData.Get();
    // The highlight looks through the scene data's main camera, which need not be the Camera that
    // moves the figure.
    engine::Camera* camera = sceneData ? sceneData->MainCamera.Get() : nullptr;
    if (!camera || !_physics) return;
    engine::physics::RaycastHit hit;
    const engine::physics::Ray ray = camera->ScreenPointToRay(_app->GetInput().MousePosition());
    if (!_physics->Raycast(ray, hit) || !hit.Collider) return;
    if (DominoView* view = hit.Collider->GetGameObject().GetComponent<DominoView>(); view && InPool(*view))
        view->SetHighlight(true);
}

} // namespace Screens::SceneHelpers
