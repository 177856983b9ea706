/*
 * Fills an offer's two texts and skips one that is not set; upgrade 0 reads "Lvl 1".
 */
#include "screens/InGameMenu/UpgradeShopElement.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace Screens::InGameMenu {

void UpgradeShopElement::Update(int upgrade, int cost) {
    if (NextLevelUprade) NextLevelUprade->SetText(fmt::format("Lvl {0}", upgrade + 1));
    if (Cost) Cost->SetText(fmt::format("{0}", cost));
}

} // namespace Screens::InGameMenu
