/*
 * Turns the settings into one JSON object and back. Reading parses the text, then gives each
 * member to a reader for its type, which leaves the output untouched when the member is absent and
 * answers false when the value does not fit. The first false ends the reading, so members read
 * before it have already changed in the caller's object.
 */
#include "services/Storage/PlayerSettingsJson.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ParseFloat.h"

namespace Runtime::Services::PlayerSettings {
namespace {

using Json = nlohmann::json;

bool ReadInt(const Json& object, const char* name, int& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    // The parser keeps non-negative integers as unsigned. Without this branch 18446744073709551615
    // would become -1 as int64_t and pass the range check below.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    // 1.0 is a floating-point number to the parser and is refused here.
    if (!it->is_number_integer()) return false;
    const auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadBool(const Json& object, const char* name, bool& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadFloat(const Json& object, const char* name, float& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    // Integers pass too: 1 is read as 1.0.
    if (!it->is_number()) return false;
    return engine::NarrowToFiniteFloat(it->get<double>(), out);
}

// The shortest decimal that reads back as the same float (0.1f is written 0.1).
double ShortestFloat(float value) {
    if (!std::isfinite(value)) return 0.0; // JSON has no such numbers; settings never hold them
    return engine::ShortestFloatAsDouble(value);
}

} // namespace

std::string ToRecordJson(const PlayerSettings& settings) {
    // The ordered variant keeps insertion order; plain json would sort the names.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["LanguageIndex"] = settings.LanguageIndex;
    root["FontSizeIndex"] = settings.FontSizeIndex;
    root["ResolutionIndex"] = settings.ResolutionIndex;
    root["WindowedMode"] = settings.WindowedMode;
    root["VolumeValue"] = ShortestFloat(settings.VolumeValue);
    return root.dump();
}

bool FromRecordJson(std::string_view text, PlayerSettings& settings) {
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    return ReadInt(root, "LanguageIndex", settings.LanguageIndex) && ReadInt(root, "FontSizeIndex", settings.FontSizeIndex) &&
           ReadInt(root, "ResolutionIndex", settings.ResolutionIndex) && ReadBool(root, "WindowedMode", settings.WindowedMode) &&
           ReadFloat(root, "VolumeValue", settings.VolumeValue);
}

} // namespace Runtime::Services::PlayerSettings
