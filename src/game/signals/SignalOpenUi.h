#pragma once
#include "game/signals/EUiType.h"

// Value signal: open (Close false) or close a part of the in-game interface. Filled field by field.
struct SignalOpenUi {
    EUiType Type = EUiType::UpgradeShop;
    bool Close = false;
};
