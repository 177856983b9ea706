#pragma once
#include <stdexcept>
#include <string_view>

namespace KelvUtils::PlayerPrefs {

enum class PlayerPrefsKeys { MusicOn = 0, SoundFxOn = 1, VibrationOn = 2 };

struct PlayerPrefsKeysExtension {
    // The key's text: its name in lower case. Throws std::out_of_range for a value not named above.
    static constexpr std::string_view Value(PlayerPrefsKeys key) {
        switch (key) {
        case PlayerPrefsKeys::MusicOn: return "musicon";
        case PlayerPrefsKeys::SoundFxOn: return "soundfxon";
        case PlayerPrefsKeys::VibrationOn: return "vibrationon";
        }
        throw std::out_of_range("[PlayerPrefsKeys] Not a preference key");
    }
};

} // namespace KelvUtils::PlayerPrefs
