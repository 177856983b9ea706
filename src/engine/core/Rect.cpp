/*
 * Clips one rectangle to another, raising Max to Min when they miss.
 */
#include "engine/core/Rect.h"

#include <glm/common.hpp>

namespace engine {

Rect Rect::Intersect(const Rect& other) const {
    Rect r{glm::max(Min, other.Min), glm::min(Max, other.Max)};
    r.Max = glm::max(r.Max, r.Min);
    return r;
}

} // namespace engine
