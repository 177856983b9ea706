#pragma once

namespace Signals {

// Value signal: show or hide the HUD buttons.
struct SignalMakeHudButtonsVisible {
    explicit SignalMakeHudButtonsVisible(bool visible) : Visible(visible) {}

    bool Visible;
};

} // namespace Signals
