#pragma once
#include "engine/render/Mesh.h"

namespace engine {

// Procedural meshes, centred on the origin, outward normals, uv in 0..1. Sizes are full extents.
// Invalid sizes or segment counts throw std::invalid_argument.
namespace MeshBuilder {

Mesh Box(glm::vec3 size);
// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side),
// `steps` steps per quarter circle. Each flat side is one quad, each edge a strip and each corner
// an eighth of a sphere, so a box costs 12 + 24 x steps + 8 x steps^2 triangles.
Mesh RoundedBox(glm::vec3 size, float radius, int steps = 8);
Mesh Sphere(float radius, int segments = 24, int rings = 16);
// Upright along Y, with caps.
Mesh Cylinder(float radius, float height, int segments = 24);
// In the XY plane, facing -Z (towards a camera that looks along +Z).
Mesh Quad(glm::vec2 size);

// The triangles of a one-part mesh that reach above height `y`, with only the vertices they use.
// What lies wholly below a surface that hides it (a body's top, the water) is never seen, yet a
// software renderer pays set-up on the main thread for every triangle sent, facing away or not.
Mesh KeepAbove(const Mesh& mesh, float y);

} // namespace MeshBuilder
} // namespace engine
