#pragma once
#include "engine/core/Behaviour.h"
#include "game/views/look/PlayLayout.h"

namespace Screens::Common {

// Keeps the rectangle of its object on one part of the game screen's PlayLayout (for the
// aspect of the canvas it draws on), so a caption over the pool tray stays on the tray in
// portrait and in landscape.
class PlayLayoutAnchor final : public engine::Behaviour {
public:
    enum class EPart { Caption, Tray, Play };
    EPart Part = EPart::Caption;

    void Update() override { Fit(); }
    void Fit();
};

} // namespace Screens::Common
