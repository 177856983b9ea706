/*
 * Converts an id to text and JSON and back, and compares it with a type-erased value.
 */
#include "kelvutils/Uid/Uid.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kelvutils/Uid/UidJson.h"

namespace KelvUtils {

bool Uid::Equals(const std::any& other) const {
    // The pointer form of any_cast yields null instead of throwing when the type differs, so an
    // int 7 is unequal to Uid 7.
    const Uid* uid = std::any_cast<Uid>(&other);
    return uid && uid->_value == _value;
}

std::string Uid::ToString() const { return fmt::format("Uid #{}", _value); }

Uid Uid::Parse(std::string_view text) {
    if (text.size() < 5) throw std::invalid_argument("Uid text is shorter than its prefix");
    const std::string_view number = text.substr(5);
    int32_t value = 0;
    const char* end = number.data() + number.size();
    auto [ptr, error] = std::from_chars(number.data(), end, value);
    // from_chars stops at the first non-digit without an error, so the end check is what rejects
    // "Uid #7x"; 2147483648 overflows and sets the error instead.
    if (number.empty() || error != std::errc() || ptr != end)
        throw std::invalid_argument("Uid text does not end in a 32-bit decimal number");
    return Uid(value);
}

void to_json(nlohmann::json& json, const Uid& uid) { json = nlohmann::json{{"_value", uid.Value()}}; }

void from_json(const nlohmann::json& json, Uid& uid) { uid = Uid(json.at("_value").get<int32_t>()); }

} // namespace KelvUtils
