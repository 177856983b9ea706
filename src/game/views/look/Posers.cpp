/*
 * Each Update picks one animator state and its normalized time through ShownState, computes
 * offsets and angles from that time alone, and writes them as local transforms. Nothing is carried
 * from frame to frame, so a pose depends on the animator's current answers and not on frame rate
 * or earlier poses. The posers return early when their animator or main part is null. FaceCamera
 * stands apart: it has no animator and copies a rotation from its camera.
 */
#include "game/views/look/Posers.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace ECS::Game::Views::Look {

namespace {
constexpr float Pi = 3.14159265f;

glm::quat Euler(float x, float y = 0.0f, float z = 0.0f) { return engine::Transform::FromEuler({x, y, z}); }

// The state whose pose shows: the target of a cross-fade once it is half done.
std::string ShownState(const engine::anim::Animator& animator, float& normalized) {
    // The name and the time must come from the same state. At a progress of exactly 0.5 the
    // outgoing state still shows.
    if (animator.IsInTransition(0) && animator.TransitionProgress(0) > 0.5f) {
        const auto next = animator.NextStateInfo(0);
        normalized = next.NormalizedTime;
        return next.Name;
    }
    normalized = animator.NormalizedTime(0);
    return animator.CurrentStateName(0);
}
} // namespace

void TilePoser::Update() {
    if (!Animator || !Pivot) return;
    float t = 0.0f;
    const std::string state = ShownState(*Animator, t);
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float scale = 1.0f;
    if (state == "SetPos") {
        // Half a sine: at t = 0.5 the tile is 0.18 up at scale 1.12, and from t = 1 on it rests.
        const float k = std::sin(Pi * std::min(t, 1.0f));
        position.y = 0.18f * k;
        scale = 1.0f + 0.12f * k;
    } else if (state == "Sway") {
        // The swing shrinks from full to 0.4 of its size at t = 1 and stays there. Tilt and
        // sideways shift share one sine, so they move together.
        const float fade = 1.0f - std::min(t, 1.0f) * 0.6f;
        rotation = Euler(0.0f, 0.0f, 14.0f * fade * std::sin(2.0f * Pi * 2.2f * t * 1.6f));
        position.x = 0.05f * fade * std::sin(2.0f * Pi * 2.2f * t * 1.6f);
    }
    // Added over the state's pose: at the peak of the pop the height becomes 0.30 and the scale
    // about 1.19.
    if (Animator->GetBool("Highlight")) {
        position.y += 0.12f;
        scale *= 1.06f;
    }
    // Written even at rest, which clears what the previous state left on the pivot.
    Pivot->SetLocalPosition(position);
    Pivot->SetLocalRotation(rotation);
    Pivot->SetLocalScale(glm::vec3(scale));
}

void CharacterPoser::Update() {
    if (!Animator || !Body) return;
    float t = 0.0f;
    const std::string state = ShownState(*Animator, t);
    // One full limb cycle per unit of normalized time. It isn't clamped, so the cyclic motions run
    // on past t = 1.
    const float phase = 2.0f * Pi * t;
    float bob = 0.0f, lean = 0.0f, turn = 0.0f, roll = 0.0f, crouch = 0.0f;
    float legSwing = 0.0f, armSwing = 0.0f, armLift = 0.0f, armSpread = 8.0f, headTilt = 0.0f;
    if (state == "Walk") {
        // A faster walk takes longer strides and leans further in.
        const float stride = std::clamp(Animator->GetFloat("Walk_Speed"), 0.6f, 2.2f);
        // The swing peaks at 25.6 for the slowest stride (0.6) and 35.2 for the fastest (2.2).
        // Arms take the opposite sign to counter the legs.
        legSwing = (22.0f + 6.0f * stride) * std::sin(phase);
        armSwing = -(18.0f + 6.0f * stride) * std::sin(phase);
        // The absolute cosine lifts the body twice a cycle, highest when the legs pass each other.
        bob = (0.02f + 0.01f * stride) * std::abs(std::cos(phase));
        lean = 2.0f + 2.5f * stride;
        roll = 3.0f * std::sin(phase);
        headTilt = 3.0f * std::sin(phase * 2.0f);
    } else if (state == "Run") {
        legSwing = 45.0f * std::sin(phase);
        armSwing = -40.0f * std::sin(phase);
        bob = 0.05f * std::abs(std::cos(phase));
        lean = 12.0f;
    } else if (state == "Sneak") {
        legSwing = 14.0f * std::sin(phase);
        armSwing = -10.0f * std::sin(phase);
        crouch = 0.07f;
        lean = 18.0f;
        armLift = 35.0f;
        headTilt = -10.0f;
    } else if (state == "Fear") {
        armLift = 160.0f;
        armSpread = 25.0f;
        roll = 5.0f * std::sin(phase * 3.0f);
        crouch = 0.04f;
        lean = -10.0f;
        headTilt = -12.0f;
    } else if (state == "Fall" || state == "Death") {
        // The tip backwards stops at -70 once t reaches 1, while arms and legs keep flailing on
        // the unclamped phase.
        const float k = std::min(t, 1.0f);
        lean = -70.0f * k;
        armLift = 140.0f + 30.0f * std::sin(phase * 4.0f);
        armSpread = 35.0f;
        legSwing = 25.0f * std::sin(phase * 4.0f);
    } else if (state == "Dance") {
        // The blend value is truncated before the remainder, so 4.7 gives variant 1. Variant 0
        // adds neither turn nor roll.
        const int variant = static_cast<int>(Animator->GetFloat("Blend_Dance_Index")) % 3;
        bob = 0.09f * std::abs(std::sin(phase));
        armLift = 150.0f + 20.0f * std::sin(phase * 2.0f);
        armSpread = 20.0f + 15.0f * std::sin(phase);
        if (variant == 1) turn = 360.0f * t;
        if (variant == 2) roll = 10.0f * std::sin(phase);
        legSwing = 10.0f * std::sin(phase * 2.0f);
    } else { // Idle and anything else: breathing and a slow look around
        bob = 0.01f * std::sin(phase);
        armSwing = 4.0f * std::sin(phase);
        roll = 2.0f * std::sin(phase * 0.5f);
        headTilt = 4.0f * std::sin(phase * 0.5f + 1.0f);
    }
    Body->SetLocalPosition({0.0f, bob - crouch, 0.0f});
    Body->SetLocalRotation(Euler(lean, turn, roll));
    if (Head) Head->SetLocalRotation(Euler(headTilt));
    // Both arms share the lift, while swing and spread are mirrored between the sides. Limbs are
    // optional, unlike the body.
    if (ArmLeft) ArmLeft->SetLocalRotation(Euler(armSwing - armLift, 0.0f, -armSpread));
    if (ArmRight) ArmRight->SetLocalRotation(Euler(-armSwing - armLift, 0.0f, armSpread));
    if (LegLeft) LegLeft->SetLocalRotation(Euler(-legSwing));
    if (LegRight) LegRight->SetLocalRotation(Euler(legSwing));
}

void ChestPoser::Update() {
    if (!Animator || !Lid) return;
    float t = 0.0f;
    const std::string state = ShownState(*Animator, t);
    // Any state but "Open" shuts the lid at once. Past t = 1 it stays open.
    const float open = state == "Open" ? std::min(t, 1.0f) : 0.0f;
    // Out-back ease: the lid swings past its rest and settles, hinged at the back so the open
    // chest faces the camera.
    const float k = open - 1.0f;
    // Gives 0 at open = 0 and 1 at open = 1. Halfway, k = -0.5 gives 1.0875, about 114 against the
    // final 105.
    const float eased = 1.0f + 2.7f * k * k * k + 1.7f * k * k;
    Lid->SetLocalRotation(Euler(105.0f * eased));
}

void FaceCamera::Update() {
    // Copying the rotation, instead of aiming at the camera's position, keeps all such objects
    // parallel. Without a camera the last rotation stays.
    if (auto* camera = Target.Get()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

} // namespace ECS::Game::Views::Look
