/*
 * Writes the level number as text and spreads the stages over the row of checks through
 * LevelCheckUIView::SetStage.
 */
#include "screens/InGameMenu/LevelCounterUIView.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace Screens::InGameMenu {

void LevelCounterUIView::SetViewForLevel(int levelIndex) {
    if (LevelIndex) LevelIndex->SetText(fmt::format("LEVEL {0}", levelIndex + 1));
    const int n = static_cast<int>(LevelChecks.size());
    // An empty row would make the modulo below divide by zero; the text is already set by then.
    if (n == 0) return;
    // With 5 checks, levelIndex 7 gives slot 2: checks 0 and 1 are taken, 2 is current, 3 and 4
    // are empty.
    const int slot = levelIndex % n;
    for (int k = 0; k < n; ++k) {
        LevelCheckUIView* check = LevelChecks[static_cast<size_t>(k)];
        if (!check) continue;
        check->SetStage(k == slot ? LevelCheckUIStage::Current : k < slot ? LevelCheckUIStage::Taken : LevelCheckUIStage::Empty);
    }
}

} // namespace Screens::InGameMenu
