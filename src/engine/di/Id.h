#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/di/TypeId.h"

namespace engine::di {

// The identifier of a binding or a signal declaration. It is either none (the default), a text,
// an integer, or a value of an enumeration; values of two different enumerations never compare
// equal, even with the same number. A binding with an identifier is reached only by a resolve
// with that identifier, and a binding without one only by a resolve without one.
class Id {
public:
    Id() = default;
    Id(const char* text) : _kind(TypeId::Of<std::string>()), _text(text ? text : "") {}
    Id(std::string text) : _kind(TypeId::Of<std::string>()), _text(std::move(text)) {}
    template <class E>
        requires std::is_enum_v<E>
    Id(E value) : _kind(TypeId::Of<E>()), _value(static_cast<std::int64_t>(value)) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
    Id(I value) : _kind(TypeId::Of<std::int64_t>()), _value(static_cast<std::int64_t>(value)) {}

    bool IsNone() const { return !_kind; }
    // "none", "\"text\"", "42" or "EWindowLayer(1)".
    std::string ToString() const;

    bool operator==(const Id& other) const {
        return _kind == other._kind && _value == other._value && _text == other._text;
    }
    std::size_t Hash() const {
        if (!_kind) return 0;
        return _kind.Hash() ^ (std::hash<std::int64_t>{}(_value) * 31u) ^ std::hash<std::string>{}(_text);
    }

private:
    TypeId _kind;
    std::int64_t _value = 0;
    std::string _text;
};

} // namespace engine::di

template <>
struct std::hash<engine::di::Id> {
    std::size_t operator()(const engine::di::Id& id) const { return id.Hash(); }
};
