#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "kelvutils/Web/JsonBody.h"

namespace KelvUtils::GeoLocation {

// A location as the geo-location service answers it, plus the time of the lookup. Texts are
// optional: an absent text differs from an empty one, is written to JSON as null and prints
// as nothing. JSON keys: "geoplugin_request", "geoplugin_status", ... (see LocationVo.cpp);
// TimestampSec is "ts", the UTC time of the lookup in seconds since 1970-01-01.
struct LocationVo {
    using Text = std::optional<std::string>;

    Text Ip;
    std::int32_t Status = 0;
    Text City;
    Text Region;
    Text RegionCode;
    Text RegionName;
    Text AreaCode;
    Text DmaCode;
    Text CountryCode;
    Text CountryName;
    std::int32_t InEu = 0;
    Text ContinentCode;
    Text ContinentName;
    Text Latitude;
    Text Longitude;
    Text LocationAccuracyRadius;
    Text Timezone;
    std::int64_t TimestampSec = 0;

    bool operator==(const LocationVo&) const = default; // every field, texts compared exactly

    // Starts from Ip's hash, then hash = hash * 397 ^ field for each later field in order
    // (absent texts 0, integers themselves), in 32-bit arithmetic.
    std::int32_t GetHashCode() const;
    // "Ip: 1.2.3.4, Status: 200, City: ..." with every field in order.
    std::string ToString() const;

    // Compact JSON, fields in order under their keys, absent texts as null.
    std::string ToJson() const;
    // Reads an object; unknown members are ignored, missing ones keep their defaults. Numbers
    // sent for text fields keep their JSON spelling; integer fields also accept integer texts.
    // Throws std::invalid_argument on anything else.
    static LocationVo FromJson(const std::string& json);
};

} // namespace KelvUtils::GeoLocation

template <>
struct KelvUtils::Web::JsonBody<KelvUtils::GeoLocation::LocationVo> {
    static KelvUtils::GeoLocation::LocationVo Parse(const std::string& json) {
        return KelvUtils::GeoLocation::LocationVo::FromJson(json);
    }
};

template <>
struct std::hash<KelvUtils::GeoLocation::LocationVo> {
    std::size_t operator()(const KelvUtils::GeoLocation::LocationVo& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};
