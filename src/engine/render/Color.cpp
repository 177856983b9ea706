/*
 * Parses colour texts: a leading # selects hex digits, anything else is looked up by name. Text
 * that fits neither gives an empty optional.
 */
#include "engine/render/Color.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view Name;
    Color Value;
};

// Names must be lower-case here, as ParseColor lowers only the input.
constexpr std::array<NamedColor, 12> NamedColors{{
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
    {"orange", {1.0f, 0.65f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
}};

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (const auto& named : NamedColors) {
            // Equal lengths keep the index below inside both strings.
            if (named.Name.size() != text.size()) continue;
            bool same = true;
            for (size_t i = 0; i < text.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(text[i])) == named.Name[i];
            if (same) return named.Value;
        }
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    // Every digit is checked before any is used, so the -1 from HexDigit never enters a channel.
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    auto pair = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    switch (hex.size()) {
    case 3:
        // One digit over 15 equals that digit doubled over 255: 8 / 15 = 0x88 / 255 = 0.533.
        return Color(HexDigit(hex[0]) / 15.0f, HexDigit(hex[1]) / 15.0f, HexDigit(hex[2]) / 15.0f, 1.0f);
    case 6: return Color(pair(0), pair(2), pair(4), 1.0f);
    case 8: return Color(pair(0), pair(2), pair(4), pair(6));
    // Other lengths fail, a lone "#" included, so pair never reads past the end.
    default: return std::nullopt;
    }
}

} // namespace engine
