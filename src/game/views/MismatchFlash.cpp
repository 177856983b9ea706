/*
 * Blinks chosen material slots of a renderer between their own materials and a shared red one,
 * then leaves them red. Update turns elapsed time into an on or off phase, and Show touches the
 * renderer only when that phase changes.
 */
#include "game/views/MismatchFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ECS::Game::Views {

namespace {

std::shared_ptr<engine::Material> Alarm() {
    static const auto material = [] {
        auto red = std::make_shared<engine::Material>();
        red->BaseColor = {0.95f, 0.12f, 0.14f, 1.0f};
        red->Emission = {0.55f, 0.04f, 0.05f};
        red->Specular = 0.3f;
        red->Name = "Mismatch";
        return red;
    }();
    return material;
}

} // namespace

void MismatchFlash::Update() {
    const engine::Scene* scene = GetGameObject().GetScene();
    _elapsed += scene ? scene->Manager().GetTime().DeltaTime() : 0.0f;
    const float t = _elapsed - Delay;
    if (t < 0.0f) return;
    // Even half-periods are red. With Period 0.3 and Blinks 4, t = 0.2 gives step 1, the original
    // look; from t = 1.2 the step is 8 and red stays.
    const int step = static_cast<int>(t / (Period * 0.5f));
    Show(step >= 2 * Blinks || step % 2 == 0);
}

void MismatchFlash::Show(bool red) {
    if (!Renderer || red == _red) return;
    auto materials = Renderer->GetMaterials();
    // Must be saved before the first swap, or red would be restored as the original.
    if (_original.empty()) _original = materials;
    for (const int slot : Slots) {
        if (slot < 0 || slot >= static_cast<int>(materials.size())) continue;
        materials[static_cast<size_t>(slot)] = red ? Alarm() : _original[static_cast<size_t>(slot)];
    }
    Renderer->SetMaterials(std::move(materials));
    _red = red;
}

} // namespace ECS::Game::Views
