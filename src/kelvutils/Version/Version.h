#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace KelvUtils::AppVersion {

// major.minor.patch, ordered by major, then minor, then patch.
struct Version {
    Version() = default;
    Version(std::int32_t major, std::int32_t minor, std::int32_t patch) : Major(major), Minor(minor), Patch(patch) {}

    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Patch = 0;

    // "1.2.3", plain decimal numbers.
    std::string ToString() const;
    // Splits on "."; the first part is required, missing second and third parts are 0, parts
    // after the third are ignored. Each part is a 32-bit integer with an optional sign and
    // surrounding white space. Anything else throws std::invalid_argument
    // "version <text> has wrong format".
    static Version FromString(std::string_view version);

    // 1 when this is greater, 0 when equal, -1 when less.
    int CompareTo(const Version& other) const;
    bool IsGreaterThan(const Version& other) const { return CompareTo(other) > 0; }
    bool IsLessThan(const Version& other) const { return CompareTo(other) < 0; }
    bool IsEqual(const Version& other) const { return CompareTo(other) == 0; }
    bool IsGreaterThanOrEqual(const Version& other) const { return CompareTo(other) >= 0; }

    auto operator<=>(const Version&) const = default;
};

} // namespace KelvUtils::AppVersion
