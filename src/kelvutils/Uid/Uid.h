#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace KelvUtils {

// The identity value that entities carry; copied and compared by value. Text form "Uid #7";
// the serialized form is a JSON object with the single key "_value" (see UidJson.h).
class Uid {
public:
    static const Uid Empty; // no id: value -1

    constexpr Uid() = default; // Empty
    explicit constexpr Uid(int32_t value) : _value(value) {}

    explicit constexpr operator int32_t() const { return _value; }
    constexpr int32_t Value() const { return _value; }

    constexpr bool Equals(const Uid& other) const { return _value == other._value; }
    // True only when `other` holds a Uid of the same value (a bare integer is never equal).
    bool Equals(const std::any& other) const;
    constexpr size_t GetHashCode() const { return static_cast<size_t>(static_cast<uint32_t>(_value)); }
    constexpr bool operator==(const Uid& other) const { return _value == other._value; }

    std::string ToString() const;
    // Drops the first five characters (the prefix "Uid #") and reads the rest as a decimal
    // integer: the inverse of ToString. Throws std::invalid_argument when the text is shorter than
    // five characters, or the rest is not a decimal integer of 32 bits.
    static Uid Parse(std::string_view text);

private:
    int32_t _value = -1;
};

inline constexpr Uid Uid::Empty{-1};

} // namespace KelvUtils

template <>
struct std::hash<KelvUtils::Uid> {
    size_t operator()(const KelvUtils::Uid& uid) const noexcept { return uid.GetHashCode(); }
};
