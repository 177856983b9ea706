#pragma once
#include <cstdint>

namespace engine {

// Process-wide unique id of a render resource (mesh, texture): backends key their GPU copies by it.
uint64_t NextRenderResourceId();

} // namespace engine
