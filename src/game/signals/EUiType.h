#pragma once
#include <cstdint>

// What SignalOpenUi opens or closes. Only StartMenu is sent and acted on.
enum class EUiType : int32_t {
    UpgradeShop = 0,
    MainMenu = 1,
    GoNextLevelButton = 2,
    StartMenu = 3,
};
