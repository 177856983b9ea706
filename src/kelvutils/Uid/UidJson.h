#pragma once
#include <nlohmann/json_fwd.hpp>

#include "kelvutils/Uid/Uid.h"

namespace KelvUtils {

// {"_value": 7}. Reading throws nlohmann::json::exception when the key is missing or not an
// integer of 32 bits.
void to_json(nlohmann::json& json, const Uid& uid);
void from_json(const nlohmann::json& json, Uid& uid);

} // namespace KelvUtils
