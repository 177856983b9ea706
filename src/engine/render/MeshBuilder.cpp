#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

namespace engine::MeshBuilder {
namespace {

void RequirePositive(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) throw std::invalid_argument("mesh size must be positive");
}

void AddVertex(Mesh& mesh, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    mesh.Positions.push_back(p);
    mesh.Normals.push_back(n);
    mesh.Uvs.push_back(uv);
}

// Grid of (cols + 1) x (rows + 1) vertices already added from `base`, row-major; emits the quads.
void AddGridIndices(Mesh& mesh, uint32_t base, int cols, int rows) {
    const auto stride = static_cast<uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const uint32_t a = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
            const uint32_t b = a + 1, d = a + stride, e = d + 1;
            mesh.Indices.insert(mesh.Indices.end(), {a, b, e, a, e, d});
        }
}

// Turns every triangle so that its face normal agrees with its vertex normals; builders then
// need not get each grid's orientation right by hand. Degenerate triangles are dropped.
void OrientTriangles(Mesh& mesh) {
    std::vector<uint32_t> kept;
    kept.reserve(mesh.Indices.size());
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        uint32_t a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
        const glm::vec3 face = glm::cross(mesh.Positions[b] - mesh.Positions[a], mesh.Positions[c] - mesh.Positions[a]);
        if (glm::dot(face, face) < 1e-14f) continue;
        const glm::vec3 normal = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c];
        if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
        kept.insert(kept.end(), {a, b, c});
    }
    mesh.Indices = std::move(kept);
}

struct Face {
    glm::vec3 Normal, U, V;
};

constexpr Face BoxFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

// The unit directions of a quarter circle in `steps` equal steps, from (1, 0) to (0, 1). Built
// from both ends so that step k and step steps - k are exact mirrors: the pieces of a rounded box
// that meet along an arc then share their vertices bit for bit and leave no cracks.
std::vector<glm::vec2> QuarterArc(int steps) {
    std::vector<glm::vec2> arc(static_cast<size_t>(steps) + 1);
    for (int k = 0; 2 * k <= steps; ++k) {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(steps);
        arc[static_cast<size_t>(k)] = k == 0 ? glm::vec2(1.0f, 0.0f) : glm::vec2(std::cos(angle), std::sin(angle));
        arc[static_cast<size_t>(steps - k)] = {arc[static_cast<size_t>(k)].y, arc[static_cast<size_t>(k)].x};
    }
    return arc;
}

glm::vec3 Axis(int i) {
    glm::vec3 a(0.0f);
    a[i] = 1.0f;
    return a;
}

} // namespace

Mesh Box(glm::vec3 size) {
    RequirePositive(size.x);
    RequirePositive(size.y);
    RequirePositive(size.z);
    Mesh mesh;
    const glm::vec3 half = size * 0.5f;
    for (const auto& face : BoxFaces) {
        const auto base = static_cast<uint32_t>(mesh.Positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners) {
            const glm::vec3 p = (face.Normal + face.U * corner.x + face.V * corner.y) * half;
            AddVertex(mesh, p, face.Normal, corner * 0.5f + 0.5f);
        }
        mesh.Indices.insert(mesh.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    OrientTriangles(mesh);
    return mesh;
}

Mesh RoundedBox(glm::vec3 size, float radius, int steps) {
    RequirePositive(size.x);
    RequirePositive(size.y);
    RequirePositive(size.z);
    if (steps < 1) throw std::invalid_argument("mesh segments must be at least 1");
    const glm::vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (radius <= 0.0f) return Box(size);
    const glm::vec3 inner = half - radius;
    constexpr float flat = 1e-6f; // an inner extent this small has no flat part
    Mesh mesh;
    auto add = [&](glm::vec3 centre, glm::vec3 n) {
        const glm::vec3 p = centre + n * radius;
        // Each vertex's uv is its place across the side of the box it faces most.
        const glm::vec3 a = glm::abs(n);
        const int major = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
        const int u = major == 0 ? 2 : 0, v = major == 1 ? 2 : 1;
        AddVertex(mesh, p, n, {p[u] / size[u] + 0.5f, p[v] / size[v] + 0.5f});
        return static_cast<uint32_t>(mesh.Positions.size() - 1);
    };

    // The flat middle of each side: one quad.
    for (const auto& face : BoxFaces) {
        const float du = glm::dot(glm::abs(face.U), inner), dv = glm::dot(glm::abs(face.V), inner);
        if (du <= flat || dv <= flat) continue;
        const glm::vec3 centre = face.Normal * glm::dot(glm::abs(face.Normal), inner);
        const uint32_t a = add(centre - face.U * du - face.V * dv, face.Normal);
        const uint32_t b = add(centre + face.U * du - face.V * dv, face.Normal);
        const uint32_t c = add(centre + face.U * du + face.V * dv, face.Normal);
        const uint32_t d = add(centre - face.U * du + face.V * dv, face.Normal);
        mesh.Indices.insert(mesh.Indices.end(), {a, b, c, a, c, d});
    }

    // Each of the twelve edges: a quarter cylinder along the edge's flat length.
    const std::vector<glm::vec2> arc = QuarterArc(steps);
    for (int along = 0; along < 3; ++along) {
        if (inner[along] <= flat) continue;
        const int b = (along + 1) % 3, c = (along + 2) % 3;
        for (float sb : {-1.0f, 1.0f})
            for (float sc : {-1.0f, 1.0f}) {
                const glm::vec3 offset = Axis(b) * (sb * inner[b]) + Axis(c) * (sc * inner[c]);
                const auto base = static_cast<uint32_t>(mesh.Positions.size());
                for (const glm::vec2 dir : arc) {
                    const glm::vec3 n = Axis(b) * (sb * dir.x) + Axis(c) * (sc * dir.y);
                    add(offset - Axis(along) * inner[along], n);
                    add(offset + Axis(along) * inner[along], n);
                }
                for (uint32_t k = 0; k < static_cast<uint32_t>(steps); ++k) {
                    const uint32_t v = base + 2 * k;
                    mesh.Indices.insert(mesh.Indices.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
                }
            }
    }

    // Each of the eight corners: an eighth of a sphere in rows from the pole on the y axis down to
    // the equator, row r with r + 1 vertices, so that its three borders step like the edges.
    std::vector<std::vector<glm::vec2>> rows;
    for (int r = 0; r <= steps; ++r) rows.push_back(r == 0 ? std::vector<glm::vec2>{{1.0f, 0.0f}} : QuarterArc(r));
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const glm::vec3 sign(sx, sy, sz), centre = sign * inner;
                std::vector<uint32_t> previous, current;
                for (int r = 0; r <= steps; ++r) {
                    // arc[r] is (cos, sin) of the angle down from the pole.
                    const glm::vec2 polar = arc[static_cast<size_t>(r)];
                    current.clear();
                    for (const glm::vec2 around : rows[static_cast<size_t>(r)])
                        current.push_back(add(centre, sign * glm::vec3(polar.y * around.x, polar.x, polar.y * around.y)));
                    for (size_t j = 0; j + 1 < current.size(); ++j) {
                        mesh.Indices.insert(mesh.Indices.end(), {previous[j], current[j], current[j + 1]});
                        if (j + 1 < previous.size()) mesh.Indices.insert(mesh.Indices.end(), {previous[j], current[j + 1], previous[j + 1]});
                    }
                    std::swap(previous, current);
                }
            }
    OrientTriangles(mesh);
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings) {
    RequirePositive(radius);
    if (segments < 3 || rings < 2) throw std::invalid_argument("mesh segments must be at least 3 and rings at least 2");
    Mesh mesh;
    for (int r = 0; r <= rings; ++r) {
        const float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            AddVertex(mesh, n * radius, n,
                      {static_cast<float>(s) / static_cast<float>(segments), 1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    AddGridIndices(mesh, 0, segments, rings);
    OrientTriangles(mesh);
    return mesh;
}

Mesh Cylinder(float radius, float height, int segments) {
    RequirePositive(radius);
    RequirePositive(height);
    if (segments < 3) throw std::invalid_argument("mesh segments must be at least 3");
    Mesh mesh;
    const float half = height * 0.5f;
    for (int row = 0; row <= 1; ++row)
        for (int s = 0; s <= segments; ++s) {
            const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::cos(theta), 0.0f, std::sin(theta));
            AddVertex(mesh, n * radius + glm::vec3(0.0f, row ? half : -half, 0.0f), n,
                      {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(row)});
        }
    AddGridIndices(mesh, 0, segments, 1);
    // Each cap is a fan from its first rim vertex: flat, so no centre vertex is needed, and it
    // takes two triangles fewer than a fan around the centre.
    for (int cap = 0; cap <= 1; ++cap) {
        const glm::vec3 n(0.0f, cap ? 1.0f : -1.0f, 0.0f);
        const auto rim = static_cast<uint32_t>(mesh.Positions.size());
        for (int s = 0; s < segments; ++s) {
            const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec2 c(std::cos(theta), std::sin(theta));
            AddVertex(mesh, glm::vec3(c.x * radius, n.y * half, c.y * radius), n, c * 0.5f + 0.5f);
        }
        for (int s = 1; s + 1 < segments; ++s)
            mesh.Indices.insert(mesh.Indices.end(), {rim, rim + static_cast<uint32_t>(s), rim + static_cast<uint32_t>(s) + 1});
    }
    OrientTriangles(mesh);
    return mesh;
}

Mesh Quad(glm::vec2 size) {
    RequirePositive(size.x);
    RequirePositive(size.y);
    Mesh mesh;
    const glm::vec3 n(0.0f, 0.0f, -1.0f);
    const glm::vec2 h = size * 0.5f;
    AddVertex(mesh, {-h.x, -h.y, 0.0f}, n, {0.0f, 0.0f});
    AddVertex(mesh, {h.x, -h.y, 0.0f}, n, {1.0f, 0.0f});
    AddVertex(mesh, {h.x, h.y, 0.0f}, n, {1.0f, 1.0f});
    AddVertex(mesh, {-h.x, h.y, 0.0f}, n, {0.0f, 1.0f});
    mesh.Indices = {0, 1, 2, 0, 2, 3};
    OrientTriangles(mesh);
    return mesh;
}

Mesh KeepAbove(const Mesh& mesh, float y) {
    Mesh kept;
    std::vector<uint32_t> remap(mesh.Positions.size(), UINT32_MAX);
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        const uint32_t* tri = &mesh.Indices[t];
        if (mesh.Positions[tri[0]].y < y && mesh.Positions[tri[1]].y < y && mesh.Positions[tri[2]].y < y) continue;
        for (int k = 0; k < 3; ++k) {
            uint32_t& to = remap[tri[k]];
            if (to == UINT32_MAX) {
                to = static_cast<uint32_t>(kept.Positions.size());
                kept.Positions.push_back(mesh.Positions[tri[k]]);
                kept.Normals.push_back(mesh.Normals[tri[k]]);
                kept.Uvs.push_back(mesh.Uvs[tri[k]]);
                if (!mesh.Colors.empty()) kept.Colors.push_back(mesh.Colors[tri[k]]);
            }
            kept.Indices.push_back(to);
        }
    }
    return kept;
}

} // namespace engine::MeshBuilder
