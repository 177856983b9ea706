#include "engine/core/ParseFloat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <fmt/format.h>

#if !defined(__EMSCRIPTEN__)
#include <charconv>
#endif

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsNoCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// nan, or nan(chars) with letters, digits and '_' between the brackets.
bool IsNan(std::string_view text) {
    if (text.size() < 3 || !EqualsNoCase(text.substr(0, 3), "nan")) return false;
    if (text.size() == 3) return true;
    if (text[3] != '(' || text.back() != ')') return false;
    for (char c : text.substr(4, text.size() - 5))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Digits with an optional point (at least one digit), then an optional exponent, to the end.
// Answers whether any mantissa digit is not zero.
bool IsDecimal(std::string_view text, bool& nonZero) {
    size_t i = 0, digits = 0;
    nonZero = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonZero |= text[i] != '0';
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonZero |= text[i] != '0';
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

} // namespace

bool ParseFloatWithStrtof(std::string_view text, float& number) {
    // strtof takes more than from_chars (leading space, '+', hex), so the form is checked first.
    const std::string_view body = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    bool nonZero = false;
    const bool special = EqualsNoCase(body, "inf") || EqualsNoCase(body, "infinity") || IsNan(body);
    if (!special && !IsDecimal(body, nonZero)) return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    number = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    // Beyond the range: overflow to infinity, or digits that are not zero read as zero.
    if (!special && errno == ERANGE && (std::isinf(number) || (number == 0.0f && nonZero))) return false;
    return true;
}

bool ParseFloat(std::string_view text, float& number) {
#if defined(__EMSCRIPTEN__)
    return ParseFloatWithStrtof(text, number);
#else
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc() && ptr == text.data() + text.size();
#endif
}

bool NarrowToFiniteFloat(double value, float& number) {
    // 0x1.ffffffp127: halfway between FLT_MAX (0x1.fffffep127) and 2^128; it and everything
    // beyond round to infinity.
    constexpr double limit = 0x1.ffffffp127;
    if (!(std::fabs(value) < limit)) return false;
    // Between FLT_MAX and the limit the nearest float is FLT_MAX itself.
    constexpr double floatMax = std::numeric_limits<float>::max();
    number = std::fabs(value) > floatMax ? std::copysign(std::numeric_limits<float>::max(), static_cast<float>(value > 0 ? 1 : -1))
                                         : static_cast<float>(value);
    return true;
}

double ShortestFloatAsDouble(float value) {
    const std::string shortest = fmt::format("{}", value);
    const double parsed = std::strtod(shortest.c_str(), nullptr);
    float back = 0.0f;
    if (NarrowToFiniteFloat(parsed, back) && back == value && std::signbit(back) == std::signbit(value)) return parsed;
    return static_cast<double>(value);
}

} // namespace engine
