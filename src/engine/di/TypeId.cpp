/*
 * Turns type identities and ids into readable text through the C++ ABI demangler.
 */
#include "engine/di/TypeId.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/di/Id.h"

namespace engine::di {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so free must release it, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

std::string TypeId::Name() const { return _info ? DemangledName(*_info->Std) : std::string("none"); }

std::string Id::ToString() const {
    if (IsNone()) return "none";
    // Quotes keep the text "5" distinct from the integer 5, which prints bare.
    if (_kind == TypeId::Of<std::string>()) return "\"" + _text + "\"";
    if (_kind == TypeId::Of<std::int64_t>()) return std::to_string(_value);
    return fmt::format("{}({})", _kind.Name(), _value);
}

} // namespace engine::di
