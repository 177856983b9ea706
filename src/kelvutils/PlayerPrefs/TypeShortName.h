#pragma once
#include <string>
#include <typeinfo>

namespace KelvUtils::PlayerPrefs {

// The name of a type without its namespaces, as error texts show it: "int32", "int64", "bool",
// "float", "double", "string" for the usual ones, the unqualified demangled name otherwise.
std::string TypeShortName(const std::type_info& type);

} // namespace KelvUtils::PlayerPrefs
