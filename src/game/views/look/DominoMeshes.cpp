#include "game/views/look/DominoMeshes.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace ECS::Game::Views::Look {

namespace {

// Pip centres on a half, in units of the pip grid step (x, z).
std::vector<std::pair<int, int>> PipLayout(int value) {
    switch (value) {
    case 0: return {};
    case 1: return {{0, 0}};
    case 2: return {{-1, -1}, {1, 1}};
    case 3: return {{-1, -1}, {0, 0}, {1, 1}};
    case 4: return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5: return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    case 6: return {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}};
    default: throw std::invalid_argument("dot value outside 0..6");
    }
}

void AppendPips(engine::Mesh& pips, const engine::Mesh& pip, int value, float halfCentreZ, float top) {
    constexpr float step = 0.2f;
    for (auto [gx, gz] : PipLayout(value))
        pips.Append(pip, {static_cast<float>(gx) * step, top, halfCentreZ + static_cast<float>(gz) * step});
}

// The top of a dot alone, a flat polygon facing up at its centre's height: from far off the
// dot's rim, a pixel or less high, cannot be seen.
engine::Mesh DotTop(float radius, int sides) {
    engine::Mesh mesh = engine::MeshBuilder::Cylinder(radius, 0.03f, sides);
    engine::Mesh top;
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        const uint32_t* tri = &mesh.Indices[t];
        if (mesh.Normals[tri[0]].y < 0.5f || mesh.Normals[tri[1]].y < 0.5f || mesh.Normals[tri[2]].y < 0.5f) continue;
        for (int k = 0; k < 3; ++k) {
            top.Indices.push_back(static_cast<uint32_t>(top.Positions.size()));
            top.Positions.push_back(mesh.Positions[tri[k]]);
            top.Normals.push_back(mesh.Normals[tri[k]]);
            top.Uvs.push_back(mesh.Uvs[tri[k]]);
        }
    }
    return top;
}

} // namespace

engine::Mesh BuildDominoMesh(int low, int high, ETileDetail detail) {
    if (low < 0 || low > 6 || high < 0 || high > 6) throw std::invalid_argument("dot value outside 0..6");
    const bool near = detail == ETileDetail::Near;
    // The corners' radius is ~10 pixels on the largest tile: 3 steps per quarter keep the outline
    // within a third of a pixel of the curve.
    engine::Mesh mesh = engine::MeshBuilder::RoundedBox({TileWidth, TileHeight, TileLength}, 0.08f, near ? 3 : 2);
    for (auto& p : mesh.Positions) p.y += TileHeight * 0.5f;

    constexpr float halfZ = TileLength * 0.25f;
    // The plates and dots sink into the body; their parts under its top are left out. A plate's
    // rounded rim is 0.015 high: two steps per quarter look the same as more.
    const engine::Mesh plate =
        engine::MeshBuilder::KeepAbove(engine::MeshBuilder::RoundedBox({TileWidth - 0.12f, 0.03f, TileLength * 0.5f - 0.1f}, 0.04f, 2), 0.0f);
    mesh.Append(plate, {0.0f, TileHeight, halfZ});
    mesh.Append(plate, {0.0f, TileHeight, -halfZ});

    engine::Mesh details = engine::MeshBuilder::Box({TileWidth - 0.16f, 0.04f, 0.05f});
    for (auto& p : details.Positions) p.y += TileHeight + 0.012f;
    constexpr float dotRadius = 0.065f, dotTop = TileHeight + 0.012f;
    const engine::Mesh dot = near ? engine::MeshBuilder::Cylinder(dotRadius, 0.03f, 10) : DotTop(dotRadius, 6);
    AppendPips(details, dot, high, halfZ, dotTop);
    AppendPips(details, dot, low, -halfZ, dotTop);
    details.SubMeshes.clear();
    mesh.Append(engine::MeshBuilder::KeepAbove(details, TileHeight));
    mesh.Validate();
    return mesh;
}

engine::Mesh BuildPlaceMesh() {
    constexpr float bar = 0.07f, height = 0.04f;
    const engine::Mesh cross = engine::MeshBuilder::RoundedBox({TileWidth, height, bar}, 0.02f, 2);
    const engine::Mesh side = engine::MeshBuilder::RoundedBox({bar, height, TileLength - bar}, 0.02f, 2);
    engine::Mesh mesh;
    mesh.Append(cross, {0.0f, height * 0.5f, (TileLength - bar) * 0.5f});
    mesh.Append(cross, {0.0f, height * 0.5f, -(TileLength - bar) * 0.5f});
    mesh.Append(side, {(TileWidth - bar) * 0.5f, height * 0.5f, 0.0f});
    mesh.Append(side, {-(TileWidth - bar) * 0.5f, height * 0.5f, 0.0f});
    mesh.SubMeshes.clear(); // one draw: the frame has one material
    mesh.Validate();
    return mesh;
}

} // namespace ECS::Game::Views::Look
