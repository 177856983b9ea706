#pragma once
#include "shell/Autoplay/ScreenAutoplay.h"

namespace Runtime::Autoplay {

// The in-game menu's retry or next-level button of the running game scene, or null when the
// scene, its menu view or that control is not there.
engine::GameObject* FindInGameMenuControl(Composition::PipPathGame& game, EMenuControl control);

} // namespace Runtime::Autoplay
