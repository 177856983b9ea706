#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Input;
class TextLabel;
} // namespace engine

namespace ECS::Game::Views::Look {

// Keeps the pool (its object, a child of the camera looking along the camera's +z) on the
// pool tray of the screen's PlayLayout for any aspect: a row of `Slots` places `Spacing` apart
// along the bottom dock in portrait, a grid of two columns in the right-hand column in
// landscape, scaled to fit the tray's tile area and never above `MaxScale`. The tray panel
// (`Tray`, a child of the camera holding a unit square facing it) is stretched over the
// layout's tray rectangle, `TrayDepth` behind the pool's plane, and `Caption` (another) over
// its caption band. With a `Screen`, the tiles keep inside its safe area (above a home
// indicator, between the side insets of a notch); the tray still reaches the screen's edges.
class PoolFraming final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Target;
    engine::Transform* Tray = nullptr;
    engine::Transform* Caption = nullptr;
    const engine::Input* Screen = nullptr;
    float Distance = 6.5f;
    float TrayDepth = 0.4f;
    int Slots = 4;
    float Spacing = 1.2f;
    float RowHeight = 1.95f; // pool-local extent of a slot along the screen's vertical
    float MaxScale = 1.0f;

    void Update() override { Fit(); }
    void Fit();
};

// Aims the camera (its object, a child of the camera rig) so that the walker's feet, at
// `Subject` in the rig's space, show at the PlayLayout's walker point: the pitch puts them at
// the right height, a sideways shift at the right place across. The camera's distance to the
// feet is scaled by `PortraitZoom` or `LandscapeZoom`: a little farther in portrait, so the
// track beyond the next gap shows under the HUD band, closer in landscape, so the track fills
// the wider play area.
class CameraFraming final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Target;
    glm::vec3 Subject{0.0f, -6.2f, 5.2f};
    float LandscapeZoom = 0.78f;
    float PortraitZoom = 1.12f;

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
