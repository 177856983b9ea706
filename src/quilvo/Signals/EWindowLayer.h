#pragma once
#include <cstdint>

namespace Quilvo::Signals {

// The layer a windows controller serves; window signals carry it as their identifier, so the
// controllers of different layers on one signal bus never see each other's requests.
enum class EWindowLayer : std::int32_t {
    Local = 0,   // windows of the current scene
    Project = 1, // project-wide windows (the black transition screen)
    Cheat = 2,
};

} // namespace Quilvo::Signals
