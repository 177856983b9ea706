/*
 * Converts fractions of the screen into positions in front of a camera, and from them sets the
 * pool, the camera itself and a tile's dot labels. The pool and the camera ask PlayLayout again on
 * each update, so a changed aspect is picked up without any event. The labels work in world space
 * instead, from the pivot's matrix and the camera's axes: the fade comes first, then each label
 * and its shadow are placed. Nothing moves while the camera reference is empty.
 */
#include "game/views/look/Framing.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/views/RowLayout.h"
#include "game/views/look/PlayLayout.h"

namespace ECS::Game::Views::Look {

namespace {

// Camera-local coordinates, at `distance` in front of the camera, of a point of the screen
// given in fractions.
glm::vec2 OnPlane(const engine::Camera& camera, float distance, float x, float y) {
    // The field of view is the vertical angle: 60 degrees at distance 6.5 gives 6.5 * 0.577 = 3.75
    // above and below the axis.
    const float halfHeight = distance * std::tan(glm::radians(camera.Lens.FieldOfView) * 0.5f);
    const float halfWidth = halfHeight * camera.Aspect();
    return {(2.0f * x - 1.0f) * halfWidth, (2.0f * y - 1.0f) * halfHeight};
}

} // namespace

void PoolFraming::Fit() {
    const engine::Camera* camera = Target.Get();
    if (!camera) return;
    const PlayLayout layout = PlayLayout::For(camera->Aspect());
    ScreenRect tiles = layout.Tiles;
    if (Screen) {
        const glm::vec2 safeLow = Screen->SafeArea().MinFraction(Screen->ViewportSize());
        const glm::vec2 safeHigh = Screen->SafeArea().MaxFraction(Screen->ViewportSize());
        // Only the tiles are cut to the safe area. Without an overlap the rectangle turns inside
        // out, and the scale below is then held at zero instead of mirroring the pool.
        tiles = {std::max(tiles.X0, safeLow.x), std::max(tiles.Y0, safeLow.y), std::min(tiles.X1, safeHigh.x),
                 std::min(tiles.Y1, safeHigh.y)};
    }
    const glm::vec2 low = OnPlane(*camera, Distance, tiles.X0, tiles.Y0), high = OnPlane(*camera, Distance, tiles.X1, tiles.Y1);
    const int columns = layout.Landscape ? 2 : std::max(Slots, 1);
    // Division rounded up: five slots in two columns take (5 + 1) / 2 = 3 rows, and portrait gives
    // one row. Counting at least one slot avoids dividing by zero.
    const int rows = (std::max(Slots, 1) + columns - 1) / columns;
    // Room across for the dot labels beside the last column's tiles.
    const float scale = std::max(0.0f, std::min({MaxScale, (high.x - low.x) / (static_cast<float>(columns) * Spacing + 0.7f),
                                                 (high.y - low.y) / (static_cast<float>(rows) * RowHeight)}));
    const glm::vec2 centre = 0.5f * (low + high);
    GetTransform().SetLocalPosition({centre.x, centre.y, Distance});
    GetTransform().SetLocalScale(glm::vec3(scale));
    for (int i = 0; i < GetTransform().ChildCount(); ++i)
        if (auto* row = GetTransform().GetChild(i).GetGameObject().GetComponent<RowLayout>()) {
            row->Columns = layout.Landscape ? columns : 0;
            row->RowSpacing = RowHeight;
        }
    const auto cover = [&](engine::Transform* panel, const ScreenRect& rect, float depth, float bleed) {
        if (!panel) return;
        const glm::vec2 a = OnPlane(*camera, depth, rect.X0, rect.Y0), b = OnPlane(*camera, depth, rect.X1, rect.Y1);
        // The bleed grows with depth, so it covers the same share of the screen at any distance;
        // at depth 6.9 the tray gains 0.138 in each direction.
        const glm::vec2 size = (b - a) + glm::vec2(bleed * depth);
        panel->SetLocalPosition({0.5f * (a.x + b.x), 0.5f * (a.y + b.y), depth});
        panel->SetLocalScale({size.x, size.y, 1.0f});
    };
    // The tray reaches a little past the screen's edges, so no sliver of the scene shows beside it.
    cover(Tray, layout.Tray, Distance + TrayDepth, 0.02f);
    // Half the tray's depth puts the caption in front of the tray and behind the tiles: 6.7
    // between 6.9 and 6.5.
    cover(Caption, layout.Caption, Distance + TrayDepth * 0.5f, 0.0f);
}

void CameraFraming::Fit() {
    engine::Camera* camera = Target.Get();
    if (!camera) return;
    const PlayLayout layout = PlayLayout::For(camera->Aspect());
    const float zoom = layout.Landscape ? LandscapeZoom : PortraitZoom;
    // From the camera to the feet, in the rig's space (the camera sits on the line from the rig
    // to the feet, `zoom` of the way from the feet).
    const glm::vec3 seen = Subject * zoom;
    const float tanHalf = std::tan(glm::radians(camera->Lens.FieldOfView) * 0.5f);
    // Zoom scales both parts alike, so this angle does not depend on it: 6.2 down and 5.2 ahead
    // give about 50 degrees.
    const float below = std::atan2(-seen.y, seen.z);                       // of the feet under the horizon
    const float offAxis = std::atan((0.5f - layout.WalkerY) * 2.0f * tanHalf); // of the feet under the view's axis
    const float pitch = below - offAxis;
    // The distance to the feet projected on the view's axis, because screen offsets grow with
    // depth along the axis, not with the slanted distance.
    const float depth = std::hypot(seen.y, seen.z) * std::cos(offAxis);
    const float across = (2.0f * layout.WalkerX - 1.0f) * depth * tanHalf * camera->Aspect();
    // Computed from Subject alone, never from the current pose, so repeated calls do not drift.
    // The camera moves opposite to where the feet should appear; at zoom 0.78 its height is -6.2 *
    // 0.22 = -1.36.
    GetTransform().SetLocalPosition({Subject.x - across, Subject.y - seen.y, Subject.z - seen.z});
    GetTransform().SetLocalEulerAngles({glm::degrees(pitch), 0.0f, 0.0f});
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
    // Distance 19 with the default range gives 3 / 6 = 0.5, step 4 of 8. Whole steps mean the
    // styles are rewritten only when the step changes. An empty or reversed range keeps the labels
    // opaque.
    const float t = FadeEnd > FadeStart ? std::clamp((FadeEnd - distance) / (FadeEnd - FadeStart), 0.0f, 1.0f) : 1.0f;
    const int step = static_cast<int>(std::lround(t * Steps));
    if (step == _fadeStep) return;
    // The full colours are read once, before the first tint; reading them later would multiply
    // alpha that is already faded. The B labels take the colours of the A labels.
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
    // Copied before the early return below, so that switching a label off also hides its shadow.
    if (shadow) {
        if (shadow->Text() != label->Text()) shadow->SetText(label->Text());
        if (shadow->Enabled() != label->Enabled()) shadow->SetEnabled(label->Enabled());
    }
    if (!label->Enabled()) return;
    const engine::Transform& eye = Target.Get()->GetTransform();
    const glm::vec3 right = eye.Right(), up = eye.Up(), eyePosition = eye.Position();
    const glm::mat4 m = Pivot->LocalToWorldMatrix();
    // The x axis stands for the scale of all axes, so the pivot must be scaled uniformly.
    const float scale = glm::length(glm::vec3(m[0]));
    if (scale <= 1e-6f) return;
    const glm::vec3 across = glm::vec3(m[0]) / scale, along = glm::vec3(m[2]) / scale;
    const glm::vec3 centre(m * glm::vec4(0.0f, Surface, halfZ, 1.0f));

    glm::vec3 offset;
    // The signs below follow the camera, not the tile, so a tile turned half round still has its
    // label on the right or below.
    if (std::abs(glm::dot(along, right)) < std::abs(glm::dot(along, up))) {
        // Upright on screen: to the right of the half.
        offset = across * (glm::dot(across, right) >= 0.0f ? HalfWidth + Beside : -HalfWidth - Beside);
    } else {
        // Lying across the screen: below the half, stretched by how much the view shortens it.
        const float seen = std::max(std::hypot(glm::dot(across, right), glm::dot(across, up)), 0.45f);
        // With the floor of 0.45 the reach ends at 0.4 + 0.2 / 0.45 = 0.84, however flat the tile
        // is seen.
        const float reach = HalfWidth + Below / seen;
        offset = across * (glm::dot(across, up) > 0.0f ? -reach : reach);
    }
    const glm::vec3 beside = centre + offset * scale;
    const glm::vec3 toEye = eyePosition - beside;
    const float distance = glm::length(toEye);
    if (distance <= 1e-4f) return;
    const glm::vec3 towardEye = toEye / distance;
    // Capped at half the distance, so the lift cannot carry a label past a close camera.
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
