/*
 * Turns a stage into two flags, then switches the mark's two optional objects to match them.
 */
#include "screens/InGameMenu/LevelCheckUIView.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace Screens::InGameMenu {

void LevelCheckUIView::SetStage(LevelCheckUIStage stage) {
    bool taken = false;
    bool current = false;
    // Both flags are settled before either object is touched, so the throwing default cannot leave
    // a mark half changed.
    switch (stage) {
    case LevelCheckUIStage::Current: current = true; break;
    case LevelCheckUIStage::Taken: taken = true; break;
    case LevelCheckUIStage::Empty: break;
    default: throw std::out_of_range("stage: " + std::to_string(static_cast<int>(stage)));
    }
    if (Taken) Taken->SetActive(taken);
    if (Current) Current->SetActive(current);
}

} // namespace Screens::InGameMenu
