#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "kelvutils/Json/JsonConverter.h"

namespace KelvUtils::Json {

// Vectors and rotations as one JSON string of their components joined by "|" (x|y, x|y|z,
// x|y|z|w for a quaternion): 32-bit floats with up to 7 significant digits, "." as decimal
// separator whatever the locale ("0.5", "0.3333333", "1E-05"; "NaN", "Infinity", "-Infinity").
// Reading ignores parts beyond the components. The optional forms write nothing for an empty
// value and always read a present one.

// The text of one component, and the parsing of a whole joined text (std::invalid_argument on
// failure). Exposed for tests and other writers.
std::string FormatComponent(float value);
template <size_t N>
std::array<float, N> ParseComponents(std::string_view joined);

class Vector2JsonConverter final : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override;
    std::string WriteJson(const std::any& value) const override;
    std::any ReadJson(std::string_view token) const override;
};

class NullableVector2JsonConverter final : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override;
    std::string WriteJson(const std::any& value) const override;
    std::any ReadJson(std::string_view token) const override;
};

class Vector3JsonConverter final : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override;
    std::string WriteJson(const std::any& value) const override;
    std::any ReadJson(std::string_view token) const override;
};

class NullableVector3JsonConverter final : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override;
    std::string WriteJson(const std::any& value) const override;
    std::any ReadJson(std::string_view token) const override;
};

class QuaternionJsonConverter final : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override;
    std::string WriteJson(const std::any& value) const override;
    std::any ReadJson(std::string_view token) const override;
};

class NullableQuaternionJsonConverter final : public JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override;
    std::string WriteJson(const std::any& value) const override;
    std::any ReadJson(std::string_view token) const override;
};

} // namespace KelvUtils::Json
