/*
 * Names a type for error texts, first from a table of common types, then by demangling and cutting
 * the namespaces off.
 */
#include "kelvutils/PlayerPrefs/TypeShortName.h"

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace KelvUtils::PlayerPrefs {
namespace {

// Drops the namespaces in front of the name, leaving template arguments as they are.
std::string Unqualified(std::string_view name) {
    // Only a "::" outside brackets moves start, and the last one wins: "a::b::C<d::E>" ends with
    // start at 6 and gives "C<d::E>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<' || name[i] == '(') ++depth;
        else if (name[i] == '>' || name[i] == ')') --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return std::string(name.substr(start));
}

} // namespace

std::string TypeShortName(const std::type_info& type) {
    // Where int64_t is long, long long is a distinct type and needs its own entry; where they are
    // the same, the repeated key is ignored.
    static const std::unordered_map<std::type_index, const char*> known = {
        {typeid(int8_t), "int8"},    {typeid(int16_t), "int16"},   {typeid(int32_t), "int32"},
        {typeid(int64_t), "int64"},  {typeid(uint8_t), "uint8"},   {typeid(uint16_t), "uint16"},
        {typeid(uint32_t), "uint32"}, {typeid(uint64_t), "uint64"}, {typeid(bool), "bool"},
        {typeid(float), "float"},    {typeid(double), "double"},   {typeid(long double), "long double"},
        {typeid(char), "char"},      {typeid(std::string), "string"}, {typeid(long long), "int64"},
        {typeid(unsigned long long), "uint64"},
    };
    if (auto it = known.find(type); it != known.end()) return it->second;
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. On failure the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return Unqualified(status == 0 && demangled ? demangled.get() : type.name());
}

} // namespace KelvUtils::PlayerPrefs
