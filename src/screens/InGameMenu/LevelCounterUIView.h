#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "screens/InGameMenu/LevelCheckUIView.h"

namespace engine::ui {
class Text;
}

namespace Screens::InGameMenu {

// The level read-out of the in-game menu: "LEVEL n" and a row of checks, one per level of a
// round; the round wraps after the last check.
class LevelCounterUIView final : public engine::Behaviour {
public:
    engine::ui::Text* LevelIndex = nullptr;
    std::vector<LevelCheckUIView*> LevelChecks;

    // levelIndex is zero-based: the text shows levelIndex + 1. With n checks the check at
    // levelIndex mod n is current, those before it taken, those after it empty.
    void SetViewForLevel(int levelIndex);
};

} // namespace Screens::InGameMenu
