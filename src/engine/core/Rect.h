#pragma once
#include <glm/vec2.hpp>

namespace engine {

// Axis-aligned rectangle, origin bottom-left, y up: the convention of the UI, the cameras and the
// renderer's pixels. Used both for layout rects (local units) and framebuffer rects (pixels).
struct Rect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    static Rect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }

    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= Min.x && p.y >= Min.y && p.x <= Max.x && p.y <= Max.y; }
    // The overlap of both; an empty overlap answers a rect of size zero at the nearest corner.
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

} // namespace engine
