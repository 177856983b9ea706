/*
 * Builds the demo's fixed content: a lit 3D scene, and a 2D overlay laid out in framebuffer
 * pixels. BuildDemoScene fills the scene it is given and hands back borrowed pointers to the
 * camera and the spark effect, plus named world points that a caller can project through that
 * camera to find the objects in a picture. The overlay is independent of the scene and emits its
 * whole draw list on each call. Its bar geometry comes from one static function, so code that
 * reports the bar and code that draws it agree.
 */
#include "DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextLabel.h"

#include <memory>

namespace demo {
using namespace engine;

namespace {

// The result is shared, so one material can serve several renderers, as the ivory one does for the
// five tiles; editing it later would change them all.
std::shared_ptr<Material> MakeMaterial(Color color, float specular = 0.25f, glm::vec3 emission = glm::vec3(0.0f)) {
    auto m = std::make_shared<Material>();
    m->BaseColor = color;
    m->Specular = specular;
    m->Emission = emission;
    return m;
}

// Mesh and material arrive by value and are moved into the components, so a caller that passes a
// named pointer keeps its own reference for the next object.
GameObject& AddMesh(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                    glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject& object = scene.CreateGameObject(name);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(euler);
    object.AddComponent<MeshFilter>(std::move(mesh));
    object.AddComponent<MeshRenderer>(std::vector<std::shared_ptr<Material>>{std::move(material)});
    return object;
}

} // namespace

DemoObjects BuildDemoScene(Scene& scene) {
    DemoObjects result;

    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 5.2f, -4.6f});
    // The position is set first because the view direction runs from it to the target: 4.8 down
    // over 7.8 forward, about 32 degrees below the horizon.
    cameraObject.GetTransform().LookAt({0.0f, 0.4f, 3.2f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.BackgroundColor = {0.53f, 0.74f, 0.90f, 1.0f};
    camera.Lens.FieldOfView = 50.0f;
    result.SceneCamera = &camera;

    GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<Light>();
    light.Intensity = 1.05f;

    // The floor is 0.2 thick and centred at y = -0.1, which puts its top at y = 0. The objects
    // below rest on it by sitting at half their height, such as the sphere of radius 0.7 at y =
    // 0.7.
    AddMesh(scene, "Floor", std::make_shared<Mesh>(MeshBuilder::Box({14.0f, 0.2f, 16.0f})),
            MakeMaterial({0.42f, 0.66f, 0.38f, 1.0f}, 0.05f), {0.0f, -0.1f, 2.0f});

    // A row of rounded tiles, one of them highlighted.
    auto tile = std::make_shared<Mesh>(MeshBuilder::RoundedBox({0.9f, 0.25f, 1.8f}, 0.08f, 3));
    auto ivory = MakeMaterial({0.93f, 0.90f, 0.82f, 1.0f}, 0.35f);
    for (int i = 0; i < 5; ++i) {
        // The centres run from x = -3 to 3 in steps of 1.5; with tiles 0.9 wide that leaves gaps
        // of 0.6.
        GameObject& t = AddMesh(scene, "Tile", tile, ivory, {-3.0f + 1.5f * static_cast<float>(i), 0.125f, 1.5f});
        if (i == 2) {
            t.AddComponent<OutlineEffect>().SetWidth(4.0f);
            // The middle tile stands at x = 0, and its probe is on the top face: 0.125 + 0.25 / 2
            // = 0.25.
            result.Probes.push_back({"tile", {0.0f, 0.25f, 1.5f}});
        }
    }

    AddMesh(scene, "Sphere", std::make_shared<Mesh>(MeshBuilder::Sphere(0.7f, 32, 20)),
            MakeMaterial({0.86f, 0.22f, 0.20f, 1.0f}, 0.5f), {-2.6f, 0.7f, 4.2f});
    result.Probes.push_back({"sphere", {-2.6f, 0.7f, 4.2f}});
    AddMesh(scene, "Cylinder", std::make_shared<Mesh>(MeshBuilder::Cylinder(0.55f, 1.6f, 32)),
            MakeMaterial({0.22f, 0.42f, 0.85f, 1.0f}, 0.4f), {2.6f, 0.8f, 4.2f});
    // The probe is on the side facing the camera, one radius in front of the axis: 4.2 - 0.55 =
    // 3.65.
    result.Probes.push_back({"cylinder", {2.6f, 0.8f, 3.65f}});
    AddMesh(scene, "Crate", std::make_shared<Mesh>(MeshBuilder::Box({1.0f, 1.0f, 1.0f})),
            MakeMaterial({0.95f, 0.68f, 0.22f, 1.0f}, 0.2f), {0.0f, 0.5f, 5.2f}, {0.0f, 35.0f, 0.0f});

    GameObject& labelObject = scene.CreateGameObject("Label");
    labelObject.GetTransform().SetLocalPosition({0.0f, 2.3f, 5.0f});
    // Copying the camera's rotation turns the text parallel to the picture. It happens once, so
    // the camera must be aimed before this line.
    labelObject.GetTransform().SetLocalRotation(cameraObject.GetTransform().Rotation());
    auto& label = labelObject.AddComponent<TextLabel>();
    label.SetStyle({.Size = 64.0f, .Color = {1.0f, 0.95f, 0.35f, 1.0f}, .Align = ETextAlign::Center,
                    .VerticalAlign = ETextVerticalAlign::Middle});
    label.SetText("<b>Hello, world</b>");
    label.UnitsPerPixel = 0.012f;

    GameObject& sparks = scene.CreateGameObject("Sparks");
    // The sphere's top is at y = 1.4, so the burst starts just above it.
    sparks.GetTransform().SetLocalPosition({-2.6f, 1.5f, 4.2f});
    ParticleSettings settings;
    settings.BurstCount = 80;
    settings.Speed = {1.5f, 3.5f};
    settings.Size = {0.12f, 0.3f};
    settings.Lifetime = {1.0f, 1.6f};
    settings.Gravity = 2.0f;
    settings.Seed = 7;
    settings.Blend = EBlend::Alpha;
    settings.StartColor = {1.0f, 0.85f, 0.3f, 1.0f};
    settings.EndColor = {1.0f, 0.35f, 0.1f, 0.0f};
    auto& effect = sparks.AddComponent<ParticleEffect>(settings);
    effect.Play();
    result.Sparks = &effect;
    return result;
}

Rect DemoOverlay::BarRect(glm::ivec2 screenSize) {
    // For a height of 720 the bar spans y 576 to 602 and x 40 to 440, whatever the width.
    const float top = static_cast<float>(screenSize.y) - 118.0f;
    return {{40.0f, top - 26.0f}, {440.0f, top}};
}

void DemoOverlay::BuildDrawList(UiDrawList& list, glm::ivec2 screenSize) {
    const float h = static_cast<float>(screenSize.y);
    list.AddRoundedRect({{24.0f, h - 164.0f}, {456.0f, h - 24.0f}}, 16.0f, {0.08f, 0.10f, 0.16f, 0.72f});
    LayoutText(_font, "<b>Pip Path</b> <color=#ffd24a>engine</color> <size=22>demo</size>",
               {.Size = 36.0f, .Color = Colors::White}, {400.0f, 0.0f}, _title);
    list.AddText(_font, _title, {40.0f, h - 40.0f});

    const Rect bar = BarRect(screenSize);
    // The frame extends 3 pixels beyond the bar on each side and is added first, so that the bar
    // covers its middle.
    list.AddRoundedRect({bar.Min - 3.0f, bar.Max + 3.0f}, 6.0f, {0.0f, 0.0f, 0.0f, 0.45f});
    list.AddRect(bar, {0.30f, 0.32f, 0.38f, 1.0f});
    // At an amount of 0.6 the fill covers 240 of the bar's 400 pixels.
    list.AddFilledImage(bar, nullptr, {0.30f, 0.85f, 0.35f, 1.0f}, {.Method = EFillMethod::Horizontal, .Amount = BarFill});
    // The caption is fixed text, so it has to be edited together with BarFill.
    LayoutText(_font, "Progress 60%", {.Size = 18.0f, .Color = {1.0f, 1.0f, 1.0f, 0.9f}, .Align = ETextAlign::Center,
                                       .VerticalAlign = ETextVerticalAlign::Middle},
               bar.Size(), _caption);
    list.AddText(_font, _caption, bar.Min);
}

} // namespace demo
