#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

namespace engine::di {

namespace detail {
struct TypeInfo {
    const std::type_info* Std;
};
template <class T>
inline constexpr TypeInfo kTypeInfo{&typeid(T)};
} // namespace detail

// A cheap identity of a C++ type: one address per type in the program, compared and hashed as a
// pointer. The null TypeId names no type.
class TypeId {
public:
    constexpr TypeId() = default;
    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&detail::kTypeInfo<std::remove_cv_t<T>>);
    }

    // The readable (demangled) name of the type, "none" for the null TypeId.
    std::string Name() const;
    const std::type_info* StdInfo() const { return _info ? _info->Std : nullptr; }

    explicit constexpr operator bool() const { return _info != nullptr; }
    constexpr bool operator==(const TypeId&) const = default;
    std::size_t Hash() const { return std::hash<const void*>{}(_info); }

private:
    constexpr explicit TypeId(const detail::TypeInfo* info) : _info(info) {}
    const detail::TypeInfo* _info = nullptr;
};

// The demangled name of a std::type_info (used for runtime types of polymorphic objects).
std::string DemangledName(const std::type_info& info);

} // namespace engine::di

template <>
struct std::hash<engine::di::TypeId> {
    std::size_t operator()(const engine::di::TypeId& id) const { return id.Hash(); }
};
