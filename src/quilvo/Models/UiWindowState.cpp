/*
 * Each accessor builds its state on the first call and returns that same object afterwards, which
 * keeps comparison by address valid.
 */
#include "quilvo/Models/UiWindowState.h"

namespace Quilvo::Models {

const UiWindowState& UiWindowState::IsActiveAndFocus() {
    static const UiWindowState state(true, true);
    return state;
}

const UiWindowState& UiWindowState::IsActiveNotFocus() {
    static const UiWindowState state(true, false);
    return state;
}

const UiWindowState& UiWindowState::NotActiveNotFocus() {
    static const UiWindowState state(false, false);
    return state;
}

} // namespace Quilvo::Models
