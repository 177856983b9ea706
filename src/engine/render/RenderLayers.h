#pragma once
#include <cstdint>

namespace engine {

// Layers group what a camera draws: a camera draws the renderers whose layer bit is in its
// culling mask.
namespace RenderLayers {
inline constexpr int Default = 0;
inline constexpr int Ui = 5;
inline constexpr uint32_t Everything = 0xFFFFFFFFu;
constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
} // namespace RenderLayers

} // namespace engine
