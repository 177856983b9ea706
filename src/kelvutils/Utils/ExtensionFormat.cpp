#include "kelvutils/Utils/ExtensionFormat.h"

#include <fmt/format.h>

namespace KelvUtils {

std::string ExtensionFormat::TimeLeftFormat(int32_t seconds) {
    // Minutes in single precision as the display always did: exact for any time a game shows.
    const auto minutes = static_cast<int32_t>(static_cast<float>(seconds) / 60.0f);
    const int32_t rest = seconds % 60;
    if (rest < 0) return fmt::format("{}:-{:02}", minutes, -rest);
    return fmt::format("{}:{:02}", minutes, rest);
}

} // namespace KelvUtils
