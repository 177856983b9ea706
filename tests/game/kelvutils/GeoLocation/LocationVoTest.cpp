/*
 * Checks LocationVo as a value: equality, hash code, text form, and JSON in both directions. The
 * tests start from one filled record or from a default one, change a little and compare the
 * outcome with literal text or with another record. The field order is part of what is tested,
 * since the hash, the text form and the JSON all follow it. A new field therefore touches
 * Sample(), the list of changes, the multiplication count and the expected strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "kelvutils/GeoLocation/LocationVo.h"

using KelvUtils::GeoLocation::LocationVo;

namespace {

// AreaCode and DmaCode are present but empty here, which is not the same as absent. The tests rely
// on that difference when they reset one of them.
LocationVo Sample() {
    LocationVo vo;
    vo.Ip = "203.0.113.7";
    vo.Status = 200;
    vo.City = "Lyon";
    vo.Region = "Auvergne";
    vo.RegionCode = "ARA";
    vo.RegionName = "Auvergne-Rhone-Alpes";
    vo.AreaCode = "";
    vo.DmaCode = "";
    vo.CountryCode = "FR";
    vo.CountryName = "France";
    vo.InEu = 1;
    vo.ContinentCode = "EU";
    vo.ContinentName = "Europe";
    vo.Latitude = "45.75";
    vo.Longitude = "4.85";
    vo.LocationAccuracyRadius = "100";
    vo.Timezone = "Europe/Paris";
    vo.TimestampSec = 1700000000;
    return vo;
}

TEST(LocationVoTest, EveryFieldTakesPartInEqualityAndHash) {
    // One change for each of the 18 fields, in the order of Sample(), so the index in a failure
    // message is the field's position from 0. Some changes are near misses on purpose: "lyon"
    // differs only in case, "45.750" is the same number but another text, and resetting AreaCode
    // turns an empty text into an absent one.
    const std::vector<std::function<void(LocationVo&)>> changes = {
        [](auto& v) { v.Ip = "203.0.113.8"; },      [](auto& v) { v.Status = 404; },
        [](auto& v) { v.City = "lyon"; },           [](auto& v) { v.Region.reset(); },
        [](auto& v) { v.RegionCode = "X"; },        [](auto& v) { v.RegionName = "X"; },
        [](auto& v) { v.AreaCode.reset(); },        [](auto& v) { v.DmaCode = "1"; },
        [](auto& v) { v.CountryCode = "DE"; },      [](auto& v) { v.CountryName = "X"; },
        [](auto& v) { v.InEu = 0; },                [](auto& v) { v.ContinentCode = "X"; },
        [](auto& v) { v.ContinentName = "X"; },     [](auto& v) { v.Latitude = "45.750"; },
        [](auto& v) { v.Longitude = "X"; },         [](auto& v) { v.LocationAccuracyRadius = "X"; },
        [](auto& v) { v.Timezone = "X"; },          [](auto& v) { v.TimestampSec += 1; },
    };
    const LocationVo base = Sample();
    EXPECT_EQ(base, Sample());
    EXPECT_EQ(base.GetHashCode(), Sample().GetHashCode());
    std::unordered_set<std::int32_t> hashes{base.GetHashCode()};
    for (size_t i = 0; i < changes.size(); ++i) {
        LocationVo changed = Sample();
        changes[i](changed);
        EXPECT_NE(changed, base) << "field " << i;
        hashes.insert(changed.GetHashCode());
    }
    // The base hash plus 18 changed ones must give 19 distinct values. A field left out of the
    // hash would repeat the base hash and shrink the set.
    EXPECT_EQ(hashes.size(), changes.size() + 1);
}

TEST(LocationVoTest, HashFollowsTheFieldOrderWithAbsentTextsAsZero) {
    LocationVo empty;
    EXPECT_EQ(empty.GetHashCode(), 0);
    LocationVo onlyTimestamp;
    onlyTimestamp.TimestampSec = 5;
    EXPECT_EQ(onlyTimestamp.GetHashCode(), 5); // the last field is combined without a multiply
    LocationVo statusAndTimestamp;
    statusAndTimestamp.Status = 1;
    // Status is the second field: 16 more multiplications by 397 follow it.
    std::uint32_t expected = 1;
    // Unsigned arithmetic wraps modulo 2^32, while a signed product would overflow with undefined
    // behaviour. The hash is cast to unsigned below for the same reason.
    for (int i = 0; i < 16; ++i) expected *= 397u;
    EXPECT_EQ(static_cast<std::uint32_t>(statusAndTimestamp.GetHashCode()), expected);
}

TEST(LocationVoTest, TextFormListsTheFieldsInOrderAndAbsentTextsAsNothing) {
    LocationVo vo = Sample();
    vo.City.reset();
    const std::string text = vo.ToString();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The reset city leaves its label with nothing after it.
    EXPECT_EQ(text.rfind("Ip: 203.0.113.7, Status: 200, City: , Region: Auvergne, ", 0), 0u) << text;
    EXPECT_NE(text.find(", InEu: 1, ContinentCode: EU, "), std::string::npos);
    EXPECT_TRUE(text.ends_with(", Timezone: Europe/Paris, TimestampSec: 1700000000")) << text;
}

TEST(LocationVoTest, JsonIsCompactOrderedAndRoundTrips) {
    LocationVo vo = Sample();
    vo.DmaCode.reset();
    const std::string json = vo.ToJson();
    EXPECT_EQ(json.rfind(R"({"geoplugin_request":"203.0.113.7","geoplugin_status":200,"geoplugin_city":"Lyon",)", 0), 0u)
        << json;
    EXPECT_NE(json.find(R"("geoplugin_dmaCode":null,)"), std::string::npos);
    EXPECT_TRUE(json.ends_with(R"("geoplugin_timezone":"Europe/Paris","ts":1700000000})")) << json;
    // The record holds an empty AreaCode and an absent DmaCode. Both must come back as they were,
    // or the equality fails.
    EXPECT_EQ(LocationVo::FromJson(json), vo);
}

TEST(LocationVoTest, ReadsTheServiceAnswerLeniently) {
    // Unknown members ignored, numbers for texts kept as spelled, integer texts for integers.
    const auto vo = LocationVo::FromJson(
        R"({"geoplugin_request":"1.2.3.4","geoplugin_status":"206","geoplugin_latitude":45.75,)"
        R"("geoplugin_inEU":0,"geoplugin_currencyCode":"EUR","geoplugin_areaCode":null})");
    EXPECT_EQ(vo.Ip, "1.2.3.4");
    EXPECT_EQ(vo.Status, 206);
    EXPECT_EQ(vo.Latitude, "45.75");
    // A null member and a missing one (City below) both leave the text absent, whereas a missing
    // integer stays 0.
    EXPECT_FALSE(vo.AreaCode.has_value());
    EXPECT_FALSE(vo.City.has_value());
    EXPECT_EQ(vo.TimestampSec, 0);
}

TEST(LocationVoTest, RejectsWhatIsNotALocation) {
    // Covers empty and cut-off input, JSON that is not an object, and members of the wrong type.
    // 3000000000 is above the 32-bit maximum of 2147483647, 1.5 is not whole, and 1e400 is beyond
    // the range of a double. All of them must end in the same exception type.
    for (const char* bad : {"", "{", "[1,2]", "\"text\"", R"({"geoplugin_status":"x"})",
                            R"({"geoplugin_status":3000000000})", R"({"geoplugin_city":{"a":1}})",
                            R"({"ts":1.5})", R"({"ts":1e400})"})
        EXPECT_THROW(LocationVo::FromJson(bad), std::invalid_argument) << bad;
}

} // namespace
