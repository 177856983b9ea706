#pragma once
// Used by the container and the signal bus sources: a type with an optional identifier, as a key
// of their look-up tables.
#include <cstddef>

#include "engine/di/Id.h"
#include "engine/di/TypeId.h"

namespace engine::di::detail {

struct TypedKey {
    TypeId Type;
    Id Identifier;
    bool operator==(const TypedKey&) const = default;
};
struct TypedKeyHash {
    std::size_t operator()(const TypedKey& key) const { return key.Type.Hash() ^ (key.Identifier.Hash() << 1); }
};

} // namespace engine::di::detail
