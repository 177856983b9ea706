#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Camera;
class Input;
class TextLabel;
} // namespace engine

namespace ECS::Game::Views::Look {

// Keeps the pool row (its object, a child of the camera looking along the camera's +z) at the
// bottom of the camera's view for any aspect: the row of `Slots` places `Spacing` apart scaled
// down to fit the width and at most `MaxHeight` of the view's height, never above `MaxScale`.
// With a `Screen`, the row keeps inside its safe area (above a home indicator, between the
// side insets of a notch).
class PoolFraming final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Target;
    const engine::Input* Screen = nullptr;
    float Distance = 6.5f;
    int Slots = 4;
    float Spacing = 1.2f;
    float RowHeight = 1.95f; // pool-local extent of a slot along the screen's vertical
    float MaxHeight = 0.2f;
    float MaxScale = 1.0f;
    float BottomMargin = 0.015f; // of the view's height

    void Update() override { Fit(); }
    void Fit();
};

// Places a tile's two dot labels beside their halves as the camera sees them: to the right of a
// tile that stands upright on screen, below one that lies across it, pulled toward the camera so
// neither the tile nor its neighbours hide them, and turned to face the camera. Each label has a
// dark shadow copy drawn behind it that follows its text and enabled state.
class TileLabels final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Target;
    engine::Transform* Pivot = nullptr;
    engine::TextLabel* LabelA = nullptr; // beside the half at -z of the pivot
    engine::TextLabel* LabelB = nullptr; // beside the half at +z
    engine::TextLabel* ShadowA = nullptr;
    engine::TextLabel* ShadowB = nullptr;
    float HalfOffset = 0.4f;  // pivot-local z of a half's centre
    float Surface = 0.22f;    // pivot-local height of the tile's top
    float HalfWidth = 0.4f;   // of the tile, pivot-local
    float Beside = 0.18f;     // from the tile's edge to the centre of a label beside it
    float Below = 0.2f;       // from the tile's edge to the centre of a label below it, as seen
    float Lift = 0.45f;       // toward the camera
    // Far labels fade out between these distances from the camera: too small to read, they
    // would only clutter the track ahead.
    float FadeStart = 16.0f;
    float FadeEnd = 22.0f;

    void Update() override;

private:
    void Place(engine::TextLabel* label, engine::TextLabel* shadow, float halfZ);
    void Fade(float distance);

    int _fadeStep = -1;
    engine::Color _labelColor{}, _shadowColor{};
};

} // namespace ECS::Game::Views::Look
