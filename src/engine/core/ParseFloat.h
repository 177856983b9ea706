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

// `value` rounded to the nearest float, when that float is finite: every double below the
// halfway point between FLT_MAX and 2^128 (in magnitude) rounds to a finite float, so the
// shortest text of FLT_MAX, 3.4028235e+38, which as a double lies just above FLT_MAX, reads
// back as FLT_MAX. False for NaN, infinities and doubles that round beyond the float range.
bool NarrowToFiniteFloat(double value, float& number);

// The JSON number that reads back (through a double) as exactly `value`: its shortest decimal
// form when that round-trips, else the float's exact value. `value` must be finite.
double ShortestFloatAsDouble(float value);

} // namespace engine
