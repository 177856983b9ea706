#pragma once
#include <cstdint>
#include <string>

namespace KelvUtils {

struct ExtensionFormat {
    // "minutes:seconds" with at least two seconds digits: 125 gives "2:05", 3600 "60:00".
    // Both parts keep the sign of `seconds`: -61 gives "-1:-01".
    static std::string TimeLeftFormat(int32_t seconds);
};

} // namespace KelvUtils
