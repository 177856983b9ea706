/*
 * Tests the small text and number helpers: minute and second formatting, flag arithmetic,
 * conversion of text to enums, and the JSON converters for vectors and quaternions. The enum tests
 * depend on member tables specialized here, which the library reads to get names and values. The
 * converters write components separated by bars inside a JSON string and read the same form back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <optional>

#include "kelvutils/Json/VectorJsonConverters.h"
#include "kelvutils/Utils/ExtensionFormat.h"
#include "kelvutils/Utils/FlagUtils.h"
#include "kelvutils/Utils/StringExtension.h"

namespace {

// Any is -1 and so has each bit set, which makes it the smallest value as signed and the largest
// as unsigned.
enum class EDirection : int { None = 0, Left = 1, Right = 2, Up = 4, Down = 8, Any = -1 };
enum class EEmpty { };

} // namespace

// A specialization can't be placed in the unnamed namespace, so it stands outside with a qualified
// name, ahead of its first use.
template <>
struct KelvUtils::EnumMembers<EDirection> {
    // The list doesn't begin with the smallest value, so GetFirst has to compare values and can't
    // take the first entry.
    static constexpr std::pair<std::string_view, EDirection> Members[] = {
        {"Right", EDirection::Right}, {"None", EDirection::None}, {"Left", EDirection::Left},
        {"Up", EDirection::Up},       {"Down", EDirection::Down}, {"Any", EDirection::Any}};
};
template <>
struct KelvUtils::EnumMembers<EEmpty> {
    // A built-in array can't have zero elements, hence std::array for the empty enum.
    static constexpr std::array<std::pair<std::string_view, EEmpty>, 0> Members{};
};

using namespace KelvUtils;
using namespace KelvUtils::Json;

TEST(ExtensionFormatTest, TimeLeftFormatKeepsTheSignInBothParts) {
    // Integer division truncates towards zero and the remainder keeps the sign: -61 gives -1 and
    // -1, written \"-1:-01\". For -59 the minutes are 0, so only the seconds show the sign.
    const std::pair<int32_t, const char*> cases[] = {
        {125, "2:05"}, {59, "0:59"}, {3600, "60:00"}, {-61, "-1:-01"}, {0, "0:00"}, {-59, "0:-59"}, {-2147483647 - 1, "-35791396:-08"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ExtensionFormat::TimeLeftFormat(seconds), text) << seconds;
}

TEST(FlagUtilsTest, BitArithmetic) {
    // 12 is 8 + 4, and its lowest set bit is 4, which is Up.
    EXPECT_EQ(FlagUtils::GetRightmostFlag(static_cast<EDirection>(12)), EDirection::Up);
    EXPECT_EQ(FlagUtils::GetRightmostFlag(EDirection::None), EDirection::None);
    EXPECT_EQ(FlagUtils::RemoveFlag(static_cast<EDirection>(12), EDirection::Up), EDirection::Down);
    EXPECT_EQ(FlagUtils::GetNextFlag(1), 2);
    // Shifting bit 30 reaches the sign bit, so the result is the smallest int. It is written as a
    // subtraction because 2147483648 doesn't fit in an int.
    EXPECT_EQ(FlagUtils::GetNextFlag(1 << 30), -2147483647 - 1);
    EXPECT_EQ(FlagUtils::GetPreviousFlag(1), 0);
    // The shift to the right keeps the sign, so -2 becomes -1 and not a large positive number.
    EXPECT_EQ(FlagUtils::GetPreviousFlag(-2), -1);
}

TEST(FlagUtilsTest, FirstAndLastOrderValuesAsUnsigned) {
    EXPECT_EQ(FlagUtils::GetFirst<EDirection>(), EDirection::None);
    EXPECT_EQ(FlagUtils::GetLast<EDirection>(), EDirection::Any);
    // An enum without members has no first value to return, so the call throws.
    EXPECT_THROW(FlagUtils::GetFirst<EEmpty>(), std::out_of_range);
}

TEST(StringExtensionTest, SmallConversions) {
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringExtension::ExelToBool("YES"));
    EXPECT_FALSE(StringExtension::ExelToBool("yes"));
    EXPECT_FALSE(StringExtension::ExelToBool("YES "));
    EXPECT_EQ(StringExtension::AddPath("/data", "file"), "/data/file");
    EXPECT_EQ(StringExtension::AddPath("/data/", "file"), "/data/file");
    // An absolute second part replaces the first instead of being joined to it.
    EXPECT_EQ(StringExtension::AddPath("/data", "/etc/file"), "/etc/file");
}

TEST(StringExtensionTest, ToEnumParsesNamesNumbersAndLists) {
    // \"X\" and a null pointer both give the zero value, unlike other unknown names, which throw.
    EXPECT_EQ(StringExtension::ToEnum<EDirection>("X"), EDirection::None);
    EXPECT_EQ(StringExtension::ToEnum<EDirection>(static_cast<const char*>(nullptr)), EDirection::None);
    EXPECT_EQ(StringExtension::ToEnum<EDirection>("Left"), EDirection::Left);
    // Numbers needn't match a member: 12 has no name of its own. In the list below the values are
    // combined, 1 | 4 = 5.
    EXPECT_EQ(StringExtension::ToEnum<EDirection>("12"), static_cast<EDirection>(12));
    EXPECT_EQ(StringExtension::ToEnum<EDirection>("Left, Up"), static_cast<EDirection>(5));
    EXPECT_EQ(StringExtension::ToEnum<EDirection>("-1"), EDirection::Any);
    // Names are matched with their case, an empty item after a comma is an error, and a number
    // must use up the whole text.
    for (const char* bad : {"left", "Sideways", "Left,", "1x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringExtension::ToEnum<EDirection>(bad), std::invalid_argument);
    }
}

TEST(VectorJsonConvertersTest, WriteCompactTextsWhateverTheLocale) {
    // A locale with a decimal comma, where one is installed, must not change the texts.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because later setlocale calls may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    // Where the locale isn't installed this call fails and changes nothing, and the checks then
    // run under the current one.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(Vector3JsonConverter().WriteJson(glm::vec3(1, 0.5f, -2)), "\"1|0.5|-2\"");
    EXPECT_EQ(Vector2JsonConverter().WriteJson(glm::vec2(1.0f / 3, 1e-5f)), "\"0.3333333|1E-05\"");
    // glm::quat takes w first, while the text is in the order x, y, z, w, so the 1 moves to the
    // end.
    EXPECT_EQ(QuaternionJsonConverter().WriteJson(glm::quat(1, 0, 0.25f, 0)), "\"0|0.25|0|1\"");
    EXPECT_EQ(NullableVector3JsonConverter().WriteJson(std::optional<glm::vec3>()), "");
    EXPECT_EQ(NullableQuaternionJsonConverter().WriteJson(std::optional<glm::quat>(glm::quat(1, 0, 0, 0))), "\"0|0|0|1\"");
    EXPECT_EQ(FormatComponent(1e7f), "1E+07");
    EXPECT_EQ(FormatComponent(123456.7f), "123456.7");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(VectorJsonConvertersTest, ReadBackAndIgnoreExtraParts) {
    EXPECT_EQ(std::any_cast<glm::vec3>(Vector3JsonConverter().ReadJson("\"1|0.5|-2\"")), glm::vec3(1, 0.5f, -2));
    // Extra parts are dropped: the 5 is ignored and the vector is (3, 4).
    EXPECT_EQ(std::any_cast<glm::vec2>(Vector2JsonConverter().ReadJson("\"3|4|5\"")), glm::vec2(3, 4));
    EXPECT_EQ(std::any_cast<std::optional<glm::vec3>>(NullableVector3JsonConverter().ReadJson("\"1E-05|0|0\"")),
              std::optional<glm::vec3>(glm::vec3(1e-5f, 0, 0)));
    const auto q = std::any_cast<glm::quat>(QuaternionJsonConverter().ReadJson("\"0|0.25|0|1\""));
    EXPECT_EQ(q, glm::quat(1, 0, 0.25f, 0));
}

TEST(VectorJsonConvertersTest, TextsThatAreNotVectorsFail) {
    // Too few parts, a part that isn't a number, a token that isn't a JSON string, a decimal comma
    // and a number beyond the range of float are each refused.
    for (const char* token : {"\"1|2\"", "\"1|x|3\"", "\"1||3\"", "\"\"", "[1,2,3]", "\"1,5|2|3\"", "1", "\"1|2|3e99\""}) {
        SCOPED_TRACE(token);
        EXPECT_THROW(Vector3JsonConverter().ReadJson(token), std::invalid_argument);
    }
    // The value's type is checked only at run time, so a vector of the wrong size compiles and
    // then throws.
    EXPECT_THROW(Vector3JsonConverter().WriteJson(glm::vec2(1, 2)), std::invalid_argument);
}

// Plain and optional types are kept apart, so neither converter accepts the other's type.
TEST(VectorJsonConvertersTest, EachConverterTakesExactlyItsType) {
    EXPECT_TRUE(Vector3JsonConverter().CanConvert(typeid(glm::vec3)));
    EXPECT_FALSE(Vector3JsonConverter().CanConvert(typeid(std::optional<glm::vec3>)));
    EXPECT_TRUE(NullableVector3JsonConverter().CanConvert(typeid(std::optional<glm::vec3>)));
    EXPECT_FALSE(NullableVector3JsonConverter().CanConvert(typeid(glm::vec3)));
    EXPECT_FALSE(QuaternionJsonConverter().CanConvert(typeid(glm::vec4)));
    EXPECT_TRUE(NullableVector2JsonConverter().CanConvert(typeid(std::optional<glm::vec2>)));
}
