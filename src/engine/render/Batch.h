#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct BatchVertex {
    glm::vec3 Position;
    glm::vec2 Uv;
    uint32_t Color; // RGBA8, red in the low byte
};

enum class EBlend { Alpha, Additive };

// A run of indices drawn with one texture, blend and clip rectangle.
struct BatchCommand {
    const engine::Texture* Texture = nullptr; // null: white
    EBlend Blend = EBlend::Alpha;
    std::optional<Rect> Clip; // pixels of the framebuffer
    uint32_t IndexStart = 0;
    uint32_t IndexCount = 0;
};

// Textured, coloured triangles: UI draw lists, particles and world-space text all end up as one.
// Textures are borrowed and must outlive the draw.
class Batch {
public:
    void Clear();
    bool Empty() const { return Indices.empty(); }

    // Starts a command unless the last one already has these settings.
    void SetState(const Texture* texture, EBlend blend, const std::optional<Rect>& clip);
    uint32_t AddVertex(glm::vec3 position, glm::vec2 uv, uint32_t color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const glm::vec3 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, uint32_t color);

    std::vector<BatchVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<BatchCommand> Commands;
};

uint32_t PackColor(const glm::vec4& color);

} // namespace engine
