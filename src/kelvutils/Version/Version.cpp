/*
 * Parses a dotted version text into up to three numbers, leaving missing trailing ones at 0, and
 * formats and compares such versions. FromString splits the text and passes each piece to
 * ParseInt, whose empty result for a bad piece becomes an exception quoting the whole text.
 */
#include "kelvutils/Version/Version.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace KelvUtils::AppVersion {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must follow the sign, because from_chars accepts a minus itself: "--5" would
    // otherwise read as -5 and be negated to 5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Wider than the result, so that the digits of "-2147483648" fit before the sign is applied.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::string Version::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch);
}

Version Version::FromString(std::string_view version) {
    const auto fail = [version]() {
        return std::invalid_argument("version " + std::string(version) + " has wrong format");
    };
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (parts.size() < 3) {
        const size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    std::int32_t numbers[3] = {0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto parsed = ParseInt(parts[i]);
        if (!parsed) throw fail();
        numbers[i] = *parsed;
    }
    return {numbers[0], numbers[1], numbers[2]};
}

int Version::CompareTo(const Version& other) const {
    const auto order = *this <=> other;
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

} // namespace KelvUtils::AppVersion
