#pragma once
#include "kelvutils/Json/JsonConverter.h"

namespace Utils {

class Utils {
public:
    Utils() = delete;
    // The threaded store's serializer settings: null and default members left out, reference
    // loops skipped, compact, and the converters Vector2, Vector3, optional Vector3, Quaternion,
    // optional Quaternion, in this order (the optional two-dimensional one is not registered).
    static const KelvUtils::Json::JsonSerializerSettings& JsonSerializerSettings();
};

} // namespace Utils
