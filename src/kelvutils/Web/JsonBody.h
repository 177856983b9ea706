#pragma once
#include <string>

namespace KelvUtils::Web {

// How a type is read from a JSON answer. A type that WebRequester<T> should parse specialises
// this with `static T Parse(const std::string& json)`, throwing std::exception on text that is
// not JSON of that type (the specialisation lives with the type, its parser in a .cpp file).
template <class T>
struct JsonBody;

} // namespace KelvUtils::Web
