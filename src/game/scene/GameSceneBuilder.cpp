#include "game/scene/GameSceneBuilder.h"
#include "game/views/look/TileCulling.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderLayers.h"
#include "game/ecs/core/SceneData.h"
#include "game/scene/Scenery.h"
#include "game/views/DominoPoolView.h"
#include "game/views/MarkerViews.h"
#include "game/views/PlayerView.h"
#include "game/views/RowLayout.h"
#include "game/views/ViewLayers.h"
#include "game/views/look/AnimatorControllers.h"
#include "game/views/look/Confetti.h"
#include "game/views/look/Framing.h"
#include "game/views/look/GameLook.h"
#include "game/views/look/Posers.h"

namespace ECS::Game::Scene {

using engine::GameObject;
using Views::Look::GameLook;

namespace {

// With the rig at CameraShift (0, 6.2, -5.2) from the character, these put the character a
// little below the middle of the view, the track ahead up to the top and the pool row under it.
constexpr float CameraPitch = 40.0f;
constexpr float CameraFieldOfView = 50.0f;
constexpr float PoolSpacing = 1.22f;
constexpr float PoolTrayLength = 2.0f;

std::shared_ptr<engine::Mesh> Share(engine::Mesh mesh) { return std::make_shared<engine::Mesh>(std::move(mesh)); }

GameObject& Model(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, glm::vec3 position) {
    GameObject& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(std::vector<std::shared_ptr<engine::Material>>{std::move(material)});
    return object;
}

// A round-headed figure about 0.9 units tall, feet at the origin, facing +z.
Views::PlayerView& BuildCharacter(engine::Scene& scene, engine::physics::PhysicsWorld& physics, Views::ViewServices services) {
    GameObject& root = scene.CreateGameObject("Player");
    auto& view = root.AddComponent<Views::PlayerView>(services);
    view.Animator = &root.AddComponent<engine::anim::Animator>(Views::Look::CharacterController());
    view.Body = &root.AddComponent<engine::physics::Rigidbody>(physics);
    view.Body->SetKinematic(true);
    view._walkSpeed = 1.7f;

    GameObject& model = root.CreateChild("CharacterView");
    view.CharacterView = &model.GetTransform();
    const auto shirt = GameLook::MakeMaterial({0.23f, 0.52f, 1.0f, 1.0f}, 0.3f);
    const auto pants = GameLook::MakeMaterial({0.16f, 0.17f, 0.3f, 1.0f}, 0.2f);
    const auto skin = GameLook::MakeMaterial({1.0f, 0.82f, 0.64f, 1.0f}, 0.2f);
    const auto hair = GameLook::MakeMaterial({0.35f, 0.2f, 0.12f, 1.0f}, 0.3f);
    const auto dark = GameLook::MakeMaterial({0.08f, 0.08f, 0.1f, 1.0f}, 0.6f);

    // About 100 pixels tall at 1280 x 720: edges rounded in 4 steps and 16-sided heads keep the
    // outline within half a pixel of a true curve.
    GameObject& body = model.CreateChild("Body");
    Model(body, "Torso", Share(engine::MeshBuilder::RoundedBox({0.34f, 0.36f, 0.24f}, 0.1f, 4)), shirt, {0.0f, 0.52f, 0.0f});
    GameObject& head = body.CreateChild("Head");
    head.GetTransform().SetLocalPosition({0.0f, 0.72f, 0.0f});
    Model(head, "Face", Share(engine::MeshBuilder::Sphere(0.16f, 16, 12)), skin, {0.0f, 0.1f, 0.0f});
    Model(head, "Hair", Share(engine::MeshBuilder::Sphere(0.165f, 16, 12)), hair, {0.0f, 0.15f, -0.03f})
        .GetTransform()
        .SetLocalScale({1.0f, 0.75f, 1.0f});
    const auto eye = Share(engine::MeshBuilder::Sphere(0.03f, 8, 6));
    Model(head, "EyeLeft", eye, dark, {-0.06f, 0.12f, 0.145f});
    Model(head, "EyeRight", eye, dark, {0.06f, 0.12f, 0.145f});
    const auto limb = [&](GameObject& parent, const char* name, glm::vec3 pivot, glm::vec3 size,
                          std::shared_ptr<engine::Material> material) -> engine::Transform* {
        GameObject& joint = parent.CreateChild(name);
        joint.GetTransform().SetLocalPosition(pivot);
        Model(joint, "Part", Share(engine::MeshBuilder::RoundedBox(size, 0.055f, 4)), material, {0.0f, -size.y * 0.5f, 0.0f});
        return &joint.GetTransform();
    };
    auto& poser = root.AddComponent<Views::Look::CharacterPoser>();
    poser.Animator = view.Animator;
    poser.Body = &body.GetTransform();
    poser.Head = &head.GetTransform();
    poser.ArmLeft = limb(body, "ArmLeft", {-0.23f, 0.66f, 0.0f}, {0.11f, 0.3f, 0.11f}, shirt);
    poser.ArmRight = limb(body, "ArmRight", {0.23f, 0.66f, 0.0f}, {0.11f, 0.3f, 0.11f}, shirt);
    poser.LegLeft = limb(body, "LegLeft", {-0.09f, 0.35f, 0.0f}, {0.13f, 0.35f, 0.14f}, pants);
    poser.LegRight = limb(body, "LegRight", {0.09f, 0.35f, 0.0f}, {0.13f, 0.35f, 0.14f}, pants);
    return view;
}

engine::ParticleSettings Sparkle() {
    engine::ParticleSettings settings;
    settings.Duration = 0.2f;
    settings.BurstCount = 45;
    settings.MaxParticles = 60;
    settings.Lifetime = {0.8f, 1.6f};
    settings.Speed = {2.5f, 5.5f};
    settings.Size = {0.12f, 0.3f};
    settings.ConeAngle = 55.0f;
    settings.Gravity = 2.0f;
    settings.StartColor = {1.0f, 0.9f, 0.45f, 1.0f};
    settings.EndColor = {1.0f, 0.6f, 0.2f, 0.0f};
    settings.Blend = engine::EBlend::Additive;
    settings.Seed = 11;
    return settings;
}

} // namespace

GameSceneObjects BuildGameScene(engine::Scene& scene, GameLook& look, engine::physics::PhysicsWorld& physics,
                                Views::ViewServices services) {
    GameSceneObjects objects;
    GameObject& data = scene.CreateGameObject("SceneData");
    objects.SceneData = &data.AddComponent<Core::SceneData>();

    GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetLocalEulerAngles({58.0f, -28.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.Intensity = 0.85f;
    light.Ambient = {0.34f, 0.35f, 0.4f};

    GameObject& track = scene.CreateGameObject("DominoesRoot");
    // Place i lies at (0.53 i, 0, 1.63 i) under the root: turned, the track runs along world z.
    track.GetTransform().SetLocalEulerAngles({0.0f, -std::atan2(0.53f, 1.63f) * 57.29578f, 0.0f});
    track.AddComponent<Views::DominoesRootView>();

    GameObject& rig = scene.CreateGameObject("CameraRig");
    rig.AddComponent<Views::CameraView>();
    GameObject& cameraObject = rig.CreateChild("Main Camera");
    cameraObject.GetTransform().SetLocalEulerAngles({CameraPitch, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.Lens.FieldOfView = CameraFieldOfView;
    camera.Lens.Near = 0.5f;
    camera.Lens.Far = 400.0f;
    camera.BackgroundColor = {0.66f, 0.88f, 0.97f, 1.0f};
    objects.Camera = &camera;
    objects.SceneData->MainCamera = &camera;
    look.SetLabelCamera(&camera);
    auto& culling = cameraObject.AddComponent<Views::Look::TileCulling>();
    culling.Target = &camera;
    look.SetTileCulling(&culling);

    // The pool's tray and its tiles have a camera each, drawn after the scene's with the depth
    // cleared: nothing of the track covers them, and the tray no tile. The framings keep the tray on the layout's
    // dock (portrait) or column (landscape) and aim the scene camera at the space left.
    cameraObject.AddComponent<Views::Look::CameraFraming>().Target = &camera;
    camera.CullingMask &= ~(engine::RenderLayers::Bit(Views::PoolLayer) | engine::RenderLayers::Bit(Views::TrayLayer));
    const auto overlayCamera = [&](const char* name, int depth, int layer) -> engine::Camera& {
        auto& overlay = cameraObject.CreateChild(name).AddComponent<engine::Camera>();
        overlay.Lens = camera.Lens;
        overlay.Depth = depth;
        overlay.ClearFlags = engine::EClearFlags::DepthOnly;
        overlay.CullingMask = engine::RenderLayers::Bit(layer);
        return overlay;
    };
    // The tray's panels neither test nor write depth (below), so its camera clears nothing.
    overlayCamera("TrayCamera", camera.Depth + 1, Views::TrayLayer).ClearFlags = engine::EClearFlags::Nothing;
    objects.PoolCamera = &overlayCamera("PoolCamera", camera.Depth + 2, Views::PoolLayer);

    // Flat panels alone in their camera, the caption in front of the tray: no depth test needed,
    // and without it llvmpipe drops the scene's work in the screen tiles the tray covers.
    const auto panel = [](engine::Color color, glm::vec3 emission) {
        auto material = GameLook::MakeMaterial(color, 0.0f, emission);
        material->DepthTest = false;
        return material;
    };
    GameObject& tray = Model(cameraObject, "PoolTray", Share(engine::MeshBuilder::Quad({1.0f, 1.0f})),
                             panel({0.07f, 0.17f, 0.32f, 1.0f}, {0.05f, 0.12f, 0.24f}), {0.0f, 0.0f, 7.0f});
    GameObject& caption = Model(cameraObject, "PoolCaption", Share(engine::MeshBuilder::Quad({1.0f, 1.0f})),
                                panel({0.11f, 0.25f, 0.45f, 1.0f}, {0.08f, 0.18f, 0.33f}), {0.0f, 0.0f, 6.8f});
    Views::SetRenderLayer(tray, Views::TrayLayer);
    Views::SetRenderLayer(caption, Views::TrayLayer);

    GameObject& pool = cameraObject.CreateChild("DominoPool");
    pool.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& framing = pool.AddComponent<Views::Look::PoolFraming>();
    framing.Target = &camera;
    framing.Tray = &tray.GetTransform();
    framing.Caption = &caption.GetTransform();
    // Well in front of everything of the scene, so a tap's ray meets a pool tile first.
    framing.Distance = 3.0f;
    framing.TrayDepth = 0.2f;
    framing.Screen = services.Input;
    framing.Slots = 4;
    framing.Spacing = PoolSpacing;
    framing.RowHeight = PoolTrayLength;
    auto& poolView = pool.AddComponent<Views::DominoPoolView>();
    GameObject& row = pool.CreateChild("LayoutGroup");
    row.AddComponent<Views::RowLayout>().Spacing = PoolSpacing;
    poolView.LayoutGroup = &row.GetTransform();
    framing.Fit();
    GameLook* lookPtr = &look;
    poolView.Containter = [lookPtr](engine::Transform* parent) -> engine::Transform& {
        engine::Transform& slot = lookPtr->BuildPoolSlot(parent);
        Views::SetRenderLayer(slot.GetGameObject(), Views::PoolLayer);
        return slot;
    };

    // Behind the pool and in front of the track: the tutorial dims the track, not the tiles.
    GameObject& fader = cameraObject.CreateChild("Fader");
    fader.GetTransform().SetLocalPosition({0.0f, 0.0f, 7.6f});
    fader.AddComponent<engine::MeshFilter>(Share(engine::MeshBuilder::Quad({60.0f, 30.0f})));
    fader.AddComponent<engine::MeshRenderer>(std::vector<std::shared_ptr<engine::Material>>{
        GameLook::MakeMaterial({0.04f, 0.05f, 0.12f, 0.6f}, 0.0f)});
    fader.AddComponent<Views::FaderView>();
    fader.SetActive(false);

    // The win: a golden sparkle (the effect the level end plays) and paper confetti with it.
    GameObject& confetti = cameraObject.CreateChild("WinEffect");
    confetti.GetTransform().SetLocalPosition({0.0f, -1.2f, 7.0f});
    auto& sparkle = confetti.AddComponent<engine::ParticleEffect>(Sparkle());
    objects.SceneData->WinEffect = &sparkle;
    GameObject& cards = confetti.CreateChild("Confetti");
    auto cardMesh = std::make_shared<engine::Mesh>();
    cards.AddComponent<engine::MeshFilter>(cardMesh);
    std::vector<std::shared_ptr<engine::Material>> colours;
    for (engine::Color c : {engine::Color{0.9f, 0.4f, 0.05f, 1.0f}, engine::Color{0.34f, 0.71f, 0.95f, 1.0f}, engine::Color{0.98f, 0.86f, 0.2f, 1.0f},
                            engine::Color{0.88f, 0.45f, 0.7f, 1.0f}, engine::Color{0.1f, 0.72f, 0.5f, 1.0f}})
        colours.push_back(GameLook::MakeMaterial(c, 0.6f, glm::vec3(c.r, c.g, c.b) * 0.25f));
    auto& cardRenderer = cards.AddComponent<engine::MeshRenderer>(colours);
    auto& shower = cards.AddComponent<Views::Look::ConfettiShower>();
    shower.Leader = &sparkle;
    shower.Cards = cardMesh;
    shower.Renderer = &cardRenderer;
    shower.Colours = static_cast<int>(colours.size());
    cardRenderer.SetEnabled(false);

    BuildSurroundings(scene, rig.GetTransform());
    BuildCharacter(scene, physics, services);
    return objects;
}

} // namespace ECS::Game::Scene
