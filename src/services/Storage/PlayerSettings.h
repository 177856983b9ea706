#pragma once

namespace Runtime::Services::PlayerSettings {

// The player's display and sound settings. Carried by the game configuration and used as the
// payload of the settings storage; nothing in the game reads them.
struct PlayerSettings {
    int LanguageIndex = 0;
    int FontSizeIndex = 0;
    int ResolutionIndex = 0;
    bool WindowedMode = false;
    float VolumeValue = 1.0f;
};

} // namespace Runtime::Services::PlayerSettings
