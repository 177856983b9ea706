#pragma once
#include "engine/core/Behaviour.h"

namespace Screens::InGameMenu {

enum class LevelCheckUIStage : int { Current = 0, Taken = 1, Empty = 2 };

// One mark of the level counter: the level being played (Current), one already played
// (Taken) or one still ahead (Empty, neither object shown).
class LevelCheckUIView final : public engine::Behaviour {
public:
    engine::GameObject* Current = nullptr;
    engine::GameObject* Taken = nullptr;

    // Throws std::out_of_range naming "stage" and the value for anything outside
    // LevelCheckUIStage; nothing changes then.
    void SetStage(LevelCheckUIStage stage);
};

} // namespace Screens::InGameMenu
