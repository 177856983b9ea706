/*
 * Components and filters count separately from 0, so both id ranges stay dense.
 */
#include "engine/ecs/TypeId.h"

namespace engine::ecs::detail {

uint32_t NextComponentTypeId() {
    static uint32_t next = 0;
    return next++;
}

uint32_t NextFilterTypeId() {
    static uint32_t next = 0;
    return next++;
}

} // namespace engine::ecs::detail
