#pragma once
#include <cstdint>
#include <type_traits>

namespace engine::ecs::detail {

uint32_t NextComponentTypeId();
uint32_t NextFilterTypeId();

// Small dense numbers per component type and per filter type, used to index the world's tables.
// Assigned on first use, the same for every world of the process.
template <class T>
uint32_t ComponentTypeId() {
    static const uint32_t id = NextComponentTypeId();
    return id;
}

template <class T>
uint32_t FilterTypeId() {
    static const uint32_t id = NextFilterTypeId();
    return id;
}

} // namespace engine::ecs::detail
