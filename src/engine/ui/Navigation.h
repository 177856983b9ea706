#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine::ui {

class Selectable;

enum class ENavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

// How move input leaves a selectable: along one axis, both (Automatic), to named targets
// (Explicit) or not at all. Wrap-around (horizontal and vertical modes only) goes to the far end
// when nothing lies further in the direction of the move.
struct Navigation {
    ENavigationMode Mode = ENavigationMode::Automatic;
    bool WrapAround = false;
    Ref<Selectable> SelectOnUp;
    Ref<Selectable> SelectOnDown;
    Ref<Selectable> SelectOnLeft;
    Ref<Selectable> SelectOnRight;

    bool IncludesVertical() const { return Mode == ENavigationMode::Vertical || Mode == ENavigationMode::Automatic; }
    bool IncludesHorizontal() const { return Mode == ENavigationMode::Horizontal || Mode == ENavigationMode::Automatic; }
};

enum class ESelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class ETransition { None, ColorTint };

// The target graphic's tint in each state, times the multiplier, faded over FadeDuration seconds
// of unscaled time.
struct ColorBlock {
    Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color SelectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;

    // Throws std::out_of_range for an impossible state.
    const Color& ForState(ESelectionState state) const;
};

} // namespace engine::ui
