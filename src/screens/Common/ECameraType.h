#pragma once
#include <cstdint>

namespace Screens::Common {

// The identifiers under which the contexts bind their cameras.
enum class ECameraType : int32_t {
    GameCamera = 0,
    ProjectCamera = 1,
};

} // namespace Screens::Common
