/*
 * Keeps two number labels and their shadows floating over the two halves of a pivot, facing the
 * camera. Show stores the values and sets text and visibility; Update then moves, each frame,
 * whichever labels Show left enabled.
 */
#include "game/views/GapHintView.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

namespace ECS::Game::Views {

void GapHintView::Show(int needA, int needB) {
    if (needA == _a && needB == _b) return;
    _a = needA;
    _b = needB;
    const auto set = [](engine::TextLabel* label, engine::TextLabel* shadow, int value) {
        for (engine::TextLabel* l : {label, shadow}) {
            if (!l) continue;
            if (value >= 0) l->SetText(std::to_string(value));
            l->SetEnabled(value >= 0);
        }
    };
    set(NeedA, ShadowA, needA);
    set(NeedB, ShadowB, needB);
}

void GapHintView::Update() {
    if (!Pivot || !Target.Get() || (_a < 0 && _b < 0)) return;
    Place(NeedA, ShadowA, -HalfOffset);
    Place(NeedB, ShadowB, HalfOffset);
}

void GapHintView::Place(engine::TextLabel* label, engine::TextLabel* shadow, float halfZ) {
    if (!label || !label->Enabled()) return;
    const engine::Transform& eye = Target.Get()->GetTransform();
    const glm::vec3 centre(Pivot->LocalToWorldMatrix() * glm::vec4(0.0f, Surface, halfZ, 1.0f));
    const glm::vec3 toEye = eye.Position() - centre;
    const float distance = glm::length(toEye);
    // Stops the divisions by distance below when the eye sits on the half's centre.
    if (distance <= 1e-4f) return;
    // The cap keeps the label in front of a close camera: with Lift 0.3 and distance 0.4 it moves
    // 0.2, not 0.3.
    const glm::vec3 position = centre + toEye / distance * std::min(Lift, distance * 0.5f);
    label->GetTransform().SetPosition(position);
    label->GetTransform().SetRotation(eye.Rotation());
    if (shadow) {
        const float pixel = distance * 0.0023f;
        // Offset right and down by an amount that grows with distance, so it looks equally wide
        // from anywhere; the last term pushes the shadow behind the label.
        shadow->GetTransform().SetPosition(position + (eye.Right() - eye.Up()) * pixel - toEye / distance * pixel);
        shadow->GetTransform().SetRotation(eye.Rotation());
    }
}

} // namespace ECS::Game::Views
