#pragma once

namespace Signals {

// Value signal: show or hide the HUD's read-outs (the HUD window stays open). The in-game menu
// fires it each time it shows: false beside its game-over and level-completed contents.
struct SignalMakeHudButtonsVisible {
    explicit SignalMakeHudButtonsVisible(bool visible) : Visible(visible) {}

    bool Visible;
};

} // namespace Signals
