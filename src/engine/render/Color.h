#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace Colors

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a common name ("red", "white", ...). Nothing when unknown.
std::optional<Color> ParseColor(std::string_view text);

} // namespace engine
