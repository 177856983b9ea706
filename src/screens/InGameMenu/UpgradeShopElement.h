#pragma once

namespace engine::ui {
class Text;
}
namespace CustomSelectables {
class CustomButton;
}

namespace Screens::InGameMenu {

// One offer of the upgrade shop: its next level, its price and the button that buys it.
struct UpgradeShopElement {
    engine::ui::Text* NextLevelUprade = nullptr;
    engine::ui::Text* Cost = nullptr;
    CustomSelectables::CustomButton* BuyButton = nullptr;

    // "Lvl {upgrade + 1}" and the cost in digits.
    void Update(int upgrade, int cost);
};

} // namespace Screens::InGameMenu
