#pragma once
#include <string_view>

namespace engine {

// The whole of `text` as a float, in the form std::from_chars reads it: an optional '-', then
// decimal digits with an optional point and exponent, or inf, infinity or nan (any case). No
// '+', space or hex. False, with `number` unspecified, for anything else and for a value beyond
// the range of float.
bool ParseFloat(std::string_view text, float& number);

// The same through strtof. ParseFloat uses it where the C++ library has no floating-point
// from_chars (the browser toolchain's); it is built everywhere so that it is tested against
// from_chars.
bool ParseFloatWithStrtof(std::string_view text, float& number);

} // namespace engine
