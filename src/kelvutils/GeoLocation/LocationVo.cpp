/*
 * Converts a location record to and from JSON and derives its hash and its printed form. All four
 * operations walk the Fields table, which pairs a printed name and a JSON key with a pointer to
 * the member, and std::visit picks the handling by the member's type. A new field therefore needs
 * only a table row besides its declaration, but its position changes the hash and the output
 * order. FromJson leaves the type and range checks to ReadText and ReadInteger, which throw
 * std::invalid_argument naming the key.
 */
#include "kelvutils/GeoLocation/LocationVo.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace KelvUtils::GeoLocation {

namespace {

using Json = nlohmann::ordered_json;
using TextField = LocationVo::Text LocationVo::*;
using Int32Field = std::int32_t LocationVo::*;
using Int64Field = std::int64_t LocationVo::*;

// One row of the table. The variant's alternative tells the member's type, so every std::visit
// over it must handle all three kinds or it does not compile.
struct Field {
    const char* Name;
    const char* Key;
    std::variant<TextField, Int32Field, Int64Field> Member;
};

// The record's fields in their one fixed order: JSON, hash and text form all follow it.
const Field Fields[] = {
    {"Ip", "geoplugin_request", &LocationVo::Ip},
    {"Status", "geoplugin_status", &LocationVo::Status},
    {"City", "geoplugin_city", &LocationVo::City},
    {"Region", "geoplugin_region", &LocationVo::Region},
    {"RegionCode", "geoplugin_regionCode", &LocationVo::RegionCode},
    {"RegionName", "geoplugin_regionName", &LocationVo::RegionName},
    {"AreaCode", "geoplugin_areaCode", &LocationVo::AreaCode},
    {"DmaCode", "geoplugin_dmaCode", &LocationVo::DmaCode},
    {"CountryCode", "geoplugin_countryCode", &LocationVo::CountryCode},
    {"CountryName", "geoplugin_countryName", &LocationVo::CountryName},
    {"InEu", "geoplugin_inEU", &LocationVo::InEu},
    {"ContinentCode", "geoplugin_continentCode", &LocationVo::ContinentCode},
    {"ContinentName", "geoplugin_continentName", &LocationVo::ContinentName},
    {"Latitude", "geoplugin_latitude", &LocationVo::Latitude},
    {"Longitude", "geoplugin_longitude", &LocationVo::Longitude},
    {"LocationAccuracyRadius", "geoplugin_locationAccuracyRadius", &LocationVo::LocationAccuracyRadius},
    {"Timezone", "geoplugin_timezone", &LocationVo::Timezone},
    {"TimestampSec", "ts", &LocationVo::TimestampSec},
};

// Merges several lambdas into one callable, so that std::visit chooses among them by ordinary
// overload resolution.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// An absent text and a text whose hash happens to be 0 look the same here. std::hash differs
// between standard libraries, so the result must not be stored or compared across builds.
std::uint32_t TextHash(const LocationVo::Text& text) {
    return text ? static_cast<std::uint32_t>(std::hash<std::string>{}(*text)) : 0u;
}

// Accepts null as 0, an integer number, or a string that is an integer in full. Fractions such as
// 200.5, booleans, arrays and objects end in the final fail().
template <class I>
I ReadInteger(const Json& value, const char* key) {
    // Throws and never returns; the declared result type only lets callers write `return fail()`.
    auto fail = [key]() -> I {
        throw std::invalid_argument(fmt::format("\"{}\" is not an integer of the expected range", key));
    };
    if (value.is_null()) return 0;
    if (value.is_number_integer()) {
        // The parser keeps non-negative integers as unsigned. They are checked as such first,
        // since a value above the int64 maximum would turn negative if read as signed. For a
        // 32-bit field 3000000000 exceeds 2147483647 and fails.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return fail();
            return static_cast<I>(u);
        }
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return fail();
        return static_cast<I>(v);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        I parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // from_chars stops at the first character that does not fit, so the end must be the end of
        // the text: "200" gives 200, while "200x", " 200" and "+200" fail.
        if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return fail();
        return parsed;
    }
    return fail();
}

LocationVo::Text ReadText(const Json& value, const char* key) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    // dump() writes the parsed value, so 12.5 becomes the text "12.5" and true becomes "true".
    if (value.is_number() || value.is_boolean()) return value.dump();
    throw std::invalid_argument(fmt::format("\"{}\" is not a text", key));
}

} // namespace

std::int32_t LocationVo::GetHashCode() const {
    std::uint32_t hash = TextHash(Ip);
    // Starts at 1 because row 0, Ip, has already seeded the hash. If another field moved to row 0,
    // that field would be left out and Ip counted twice.
    for (size_t i = 1; i < std::size(Fields); ++i) {
        const std::uint32_t fieldHash = std::visit(
            Overloaded{
                [this](TextField f) { return TextHash(this->*f); },
                [this](Int32Field f) { return static_cast<std::uint32_t>(this->*f); },
                [this](Int64Field f) {
                    // Folds the upper half into the lower, so a value below 2^32 contributes just
                    // itself.
                    const auto v = static_cast<std::uint64_t>(this->*f);
                    return static_cast<std::uint32_t>(v) ^ static_cast<std::uint32_t>(v >> 32);
                },
            },
            Fields[i].Member);
        hash = (hash * 397u) ^ fieldHash;
    }
    return static_cast<std::int32_t>(hash);
}

std::string LocationVo::ToString() const {
    std::string out;
    for (const auto& field : Fields) {
        if (!out.empty()) out += ", ";
        out += field.Name;
        out += ": ";
        std::visit(Overloaded{
                       [&](TextField f) { if (this->*f) out += *(this->*f); },
                       [&](Int32Field f) { out += std::to_string(this->*f); },
                       [&](Int64Field f) { out += std::to_string(this->*f); },
                   },
                   field.Member);
    }
    return out;
}

std::string LocationVo::ToJson() const {
    // The ordered JSON type keeps insertion order, which makes the output follow the table.
    Json json = Json::object();
    for (const auto& field : Fields) {
        std::visit(Overloaded{
                       [&](TextField f) {
                           const auto& text = this->*f;
                           json[field.Key] = text ? Json(*text) : Json(nullptr);
                       },
                       [&](Int32Field f) { json[field.Key] = this->*f; },
                       [&](Int64Field f) { json[field.Key] = this->*f; },
                   },
                   field.Member);
    }
    return json.dump();
}

LocationVo LocationVo::FromJson(const std::string& text) {
    Json json;
    try {
        // Parsed inside a try so that callers meet std::invalid_argument instead of the JSON
        // library's own exception types.
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        // parse_error, and out_of_range for a number beyond double ("1e400")
        throw std::invalid_argument(std::string("not JSON: ") + e.what());
    }
    if (!json.is_object()) throw std::invalid_argument("the JSON is not an object");

    LocationVo vo;
    for (const auto& field : Fields) {
        auto it = json.find(field.Key);
        // A missing key keeps the default, whereas a key present with null goes through the
        // readers and gives an absent text or 0.
        if (it == json.end()) continue;
        std::visit(Overloaded{
                       [&](TextField f) { vo.*f = ReadText(*it, field.Key); },
                       [&](Int32Field f) { vo.*f = ReadInteger<std::int32_t>(*it, field.Key); },
                       [&](Int64Field f) { vo.*f = ReadInteger<std::int64_t>(*it, field.Key); },
                   },
                   field.Member);
    }
    return vo;
}

} // namespace KelvUtils::GeoLocation
