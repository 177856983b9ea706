#pragma once
#include <string>
#include <string_view>

#include "services/Storage/PlayerSettings.h"

namespace Runtime::Services::PlayerSettings {

// The settings file's format, for LocalStorageDao<PlayerSettings> (include this header where
// that DAO is bound): one compact JSON object with LanguageIndex, FontSizeIndex,
// ResolutionIndex, WindowedMode and VolumeValue, in this order. Reading ignores unknown members,
// keeps missing ones at their default and fails for a wrong type or an out-of-range number.
std::string ToRecordJson(const PlayerSettings& settings);
bool FromRecordJson(std::string_view text, PlayerSettings& settings);

} // namespace Runtime::Services::PlayerSettings
