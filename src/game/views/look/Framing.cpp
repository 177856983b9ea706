#include "game/views/look/Framing.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

namespace ECS::Game::Views::Look {

void PoolFraming::Fit() {
    const engine::Camera* camera = Target.Get();
    if (!camera) return;
    const float halfHeight = Distance * std::tan(glm::radians(camera->Lens.FieldOfView) * 0.5f);
    const float halfWidth = halfHeight * camera->Aspect();
    glm::vec2 low(0.0f), high(1.0f);
    if (Screen) {
        low = Screen->SafeArea().MinFraction(Screen->ViewportSize());
        high = Screen->SafeArea().MaxFraction(Screen->ViewportSize());
    }
    const float rowWidth = static_cast<float>(std::max(Slots, 1)) * Spacing;
    const float scale = std::min(
        {MaxScale, 2.0f * halfWidth * (high.x - low.x) * 0.97f / rowWidth, 2.0f * halfHeight * MaxHeight / RowHeight});
    const float x = halfWidth * (low.x + high.x - 1.0f);
    const float y = -halfHeight * (1.0f - 2.0f * (BottomMargin + low.y)) + 0.5f * scale * RowHeight;
    GetTransform().SetLocalPosition({x, y, Distance});
    GetTransform().SetLocalScale(glm::vec3(scale));
}

void TileLabels::Update() {
    const engine::Camera* camera = Target.Get();
    if (!Pivot || !camera) return;
    Fade(glm::length(Pivot->Position() - camera->GetTransform().Position()));
    Place(LabelA, ShadowA, -HalfOffset);
    Place(LabelB, ShadowB, HalfOffset);
}

void TileLabels::Fade(float distance) {
    constexpr int Steps = 8;
    const float t = FadeEnd > FadeStart ? std::clamp((FadeEnd - distance) / (FadeEnd - FadeStart), 0.0f, 1.0f) : 1.0f;
    const int step = static_cast<int>(std::lround(t * Steps));
    if (step == _fadeStep) return;
    if (_fadeStep < 0) {
        if (LabelA) _labelColor = LabelA->Style().Color;
        if (ShadowA) _shadowColor = ShadowA->Style().Color;
    }
    _fadeStep = step;
    const float alpha = static_cast<float>(step) / Steps;
    const auto tint = [](engine::TextLabel* label, engine::Color color, float a) {
        if (!label) return;
        engine::TextStyle style = label->Style();
        style.Color = {color.r, color.g, color.b, color.a * a};
        label->SetStyle(style);
    };
    tint(LabelA, _labelColor, alpha);
    tint(LabelB, _labelColor, alpha);
    tint(ShadowA, _shadowColor, alpha);
    tint(ShadowB, _shadowColor, alpha);
}

void TileLabels::Place(engine::TextLabel* label, engine::TextLabel* shadow, float halfZ) {
    if (!label) return;
    if (shadow) {
        if (shadow->Text() != label->Text()) shadow->SetText(label->Text());
        if (shadow->Enabled() != label->Enabled()) shadow->SetEnabled(label->Enabled());
    }
    if (!label->Enabled()) return;
    const engine::Transform& eye = Target.Get()->GetTransform();
    const glm::vec3 right = eye.Right(), up = eye.Up(), eyePosition = eye.Position();
    const glm::mat4 m = Pivot->LocalToWorldMatrix();
    const float scale = glm::length(glm::vec3(m[0]));
    if (scale <= 1e-6f) return;
    const glm::vec3 across = glm::vec3(m[0]) / scale, along = glm::vec3(m[2]) / scale;
    const glm::vec3 centre(m * glm::vec4(0.0f, Surface, halfZ, 1.0f));

    glm::vec3 offset;
    if (std::abs(glm::dot(along, right)) < std::abs(glm::dot(along, up))) {
        // Upright on screen: to the right of the half.
        offset = across * (glm::dot(across, right) >= 0.0f ? HalfWidth + Beside : -HalfWidth - Beside);
    } else {
        // Lying across the screen: below the half, stretched by how much the view shortens it.
        const float seen = std::max(std::hypot(glm::dot(across, right), glm::dot(across, up)), 0.45f);
        const float reach = HalfWidth + Below / seen;
        offset = across * (glm::dot(across, up) > 0.0f ? -reach : reach);
    }
    const glm::vec3 beside = centre + offset * scale;
    const glm::vec3 toEye = eyePosition - beside;
    const float distance = glm::length(toEye);
    if (distance <= 1e-4f) return;
    const glm::vec3 towardEye = toEye / distance;
    const glm::vec3 position = beside + towardEye * std::min(Lift * scale, distance * 0.5f);
    const glm::quat facing = eye.Rotation();
    label->GetTransform().SetPosition(position);
    label->GetTransform().SetRotation(facing);
    if (shadow) {
        // About two pixels down and right, a little farther, so the label draws over it.
        const float pixel = distance * 0.0023f;
        shadow->GetTransform().SetPosition(position + (right - up) * pixel - towardEye * pixel);
        shadow->GetTransform().SetRotation(facing);
    }
}

} // namespace ECS::Game::Views::Look
