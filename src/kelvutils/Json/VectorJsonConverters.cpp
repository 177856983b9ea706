/*
 * Writes 2D and 3D vectors and quaternions as one JSON string of components joined by '|', and
 * reads them back. Writing goes from the std::any through Require and Parts to Join; reading goes
 * through ReadToken and ParseComponents to the matching Of function. The nullable converters share
 * both paths and differ in wrapping the value in std::optional and in writing an empty text for an
 * empty one. Wrong types and malformed tokens end in std::invalid_argument.
 */
#include "kelvutils/Json/VectorJsonConverters.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ParseFloat.h"

namespace KelvUtils::Json {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Drops surrounding blanks and one leading '+' before parsing, while the error message quotes the
// part as it was received.
float ParseComponent(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    if (!engine::ParseFloat(s, value))
        throw std::invalid_argument("[JsonConverter] Not a number: '" + std::string(text) + "'");
    return value;
}

// The vector (1, -2.5) becomes the token "1|-2.5", quotes included, since dump() turns the joined
// text into a JSON string.
template <size_t N>
std::string Join(const std::array<float, N>& components) {
    std::string text;
    for (size_t i = 0; i < N; ++i) {
        if (i > 0) text += '|';
        text += FormatComponent(components[i]);
    }
    return nlohmann::json(text).dump();
}

template <size_t N>
std::array<float, N> ReadToken(std::string_view token) {
    // The last argument turns parser exceptions off, so bad JSON comes back as a discarded value
    // and gets the same exception as a token of another kind.
    const auto json = nlohmann::json::parse(token, nullptr, false);
    if (json.is_discarded() || !json.is_string()) throw std::invalid_argument("[JsonConverter] Expected a JSON string");
    return ParseComponents<N>(json.get_ref<const std::string&>());
}

// any_cast matches the exact type, so a plain glm::vec2 is refused where std::optional<glm::vec2>
// is expected. The reference points into `value` and lives no longer than it does.
template <class T>
const T& Require(const std::any& value) {
    if (auto typed = std::any_cast<T>(&value)) return *typed;
    throw std::invalid_argument("[JsonConverter] The value is not of the converter's type");
}

std::array<float, 2> Parts(const glm::vec2& v) { return {v.x, v.y}; }
std::array<float, 3> Parts(const glm::vec3& v) { return {v.x, v.y, v.z}; }
std::array<float, 4> Parts(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

glm::vec2 Vec2Of(const std::array<float, 2>& p) { return {p[0], p[1]}; }
glm::vec3 Vec3Of(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }
// The text order is x, y, z, w but this constructor takes w first, hence p[3] in front: "0|0|0|1"
// is the identity rotation.
glm::quat QuatOf(const std::array<float, 4>& p) { return glm::quat(p[3], p[0], p[1], p[2]); }

template <class T>
std::string WriteOptional(const std::any& value) {
    const auto& optional = Require<std::optional<T>>(value);
    return optional ? Join(Parts(*optional)) : std::string();
}

} // namespace

// Seven significant digits without trailing zeros: 0.5 gives "0.5" and 1e10 gives "1E+10". Some
// floats need nine digits, so a value read back can differ slightly from the one written. NaN and
// the infinities are spelled out first because fmt would write them as "NAN" and "INF".
std::string FormatComponent(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // fmt ignores the locale unless asked, so "." is the separator everywhere.
    return fmt::format("{:.7G}", value);
}

template <size_t N>
std::array<float, N> ParseComponents(std::string_view joined) {
    std::array<float, N> components{};
    size_t start = 0;
    for (size_t i = 0; i < N; ++i) {
        // After the last part, start is one past the end. For "1|2" read as three parts it goes 0,
        // 2, 4, and 4 > 3 throws. With a trailing bar start equals the size, so an empty part is
        // handed to ParseComponent instead.
        if (start > joined.size())
            throw std::invalid_argument(fmt::format("[JsonConverter] Expected {} parts in '{}'", N, joined));
        // Without a further bar find answers npos, which min cuts down to the end of the text.
        // Parts beyond N are never looked at, so "1|2|3" read as two gives 1 and 2.
        const size_t bar = std::min(joined.find('|', start), joined.size());
        components[i] = ParseComponent(joined.substr(start, bar - start));
        start = bar + 1;
    }
    return components;
}

// The template's body is in this source, so the sizes used elsewhere have to be instantiated here;
// another size needs its own line.
template std::array<float, 2> ParseComponents<2>(std::string_view);
template std::array<float, 3> ParseComponents<3>(std::string_view);
template std::array<float, 4> ParseComponents<4>(std::string_view);

bool Vector2JsonConverter::CanConvert(std::type_index t) const { return t == typeid(glm::vec2); }
std::string Vector2JsonConverter::WriteJson(const std::any& v) const { return Join(Parts(Require<glm::vec2>(v))); }
std::any Vector2JsonConverter::ReadJson(std::string_view token) const { return Vec2Of(ReadToken<2>(token)); }

bool NullableVector2JsonConverter::CanConvert(std::type_index t) const { return t == typeid(std::optional<glm::vec2>); }
std::string NullableVector2JsonConverter::WriteJson(const std::any& v) const { return WriteOptional<glm::vec2>(v); }
std::any NullableVector2JsonConverter::ReadJson(std::string_view token) const {
    // Wrapped explicitly so that the std::any holds the optional type that CanConvert names. A
    // null token is not a string and throws rather than giving an empty optional.
    return std::optional<glm::vec2>(Vec2Of(ReadToken<2>(token)));
}

bool Vector3JsonConverter::CanConvert(std::type_index t) const { return t == typeid(glm::vec3); }
std::string Vector3JsonConverter::WriteJson(const std::any& v) const { return Join(Parts(Require<glm::vec3>(v))); }
std::any Vector3JsonConverter::ReadJson(std::string_view token) const { return Vec3Of(ReadToken<3>(token)); }

bool NullableVector3JsonConverter::CanConvert(std::type_index t) const { return t == typeid(std::optional<glm::vec3>); }
std::string NullableVector3JsonConverter::WriteJson(const std::any& v) const { return WriteOptional<glm::vec3>(v); }
std::any NullableVector3JsonConverter::ReadJson(std::string_view token) const {
    return std::optional<glm::vec3>(Vec3Of(ReadToken<3>(token)));
}

bool QuaternionJsonConverter::CanConvert(std::type_index t) const { return t == typeid(glm::quat); }
std::string QuaternionJsonConverter::WriteJson(const std::any& v) const { return Join(Parts(Require<glm::quat>(v))); }
std::any QuaternionJsonConverter::ReadJson(std::string_view token) const { return QuatOf(ReadToken<4>(token)); }

bool NullableQuaternionJsonConverter::CanConvert(std::type_index t) const { return t == typeid(std::optional<glm::quat>); }
std::string NullableQuaternionJsonConverter::WriteJson(const std::any& v) const { return WriteOptional<glm::quat>(v); }
std::any NullableQuaternionJsonConverter::ReadJson(std::string_view token) const {
    return std::optional<glm::quat>(QuatOf(ReadToken<4>(token)));
}

} // namespace KelvUtils::Json
