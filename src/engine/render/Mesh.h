#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A range of the index list drawn with one material slot.
struct SubMesh {
    uint32_t IndexStart = 0;
    uint32_t IndexCount = 0;
};

// Triangle mesh in local space: positions, normals and uv per vertex, triangles as index triples
// whose cross product (b - a) x (c - a) points out of the surface. With no sub-mesh given, the
// whole index list is one sub-mesh. A mesh is shared by the renderers that draw it; a backend
// uploads it on first use and again after each MarkChanged(). A mesh may name a coarser stand-in
// (fewer triangles, the same sub-meshes) that the renderer draws instead while the mesh is small
// on screen; copies keep it.
class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    // A moved mesh keeps its id and version (a backend's copy of it stays valid); the source is
    // left empty, as a new resource.
    Mesh(Mesh&& other) noexcept;
    // Like copying in: this mesh keeps its id and is marked changed; the source is left empty.
    Mesh& operator=(Mesh&& other) noexcept;

    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uvs;
    // A tint per vertex, multiplied into the material's colour; empty for none (white).
    std::vector<glm::vec3> Colors;
    std::vector<uint32_t> Indices;
    std::vector<SubMesh> SubMeshes;

    int SubMeshCount() const { return SubMeshes.empty() ? 1 : static_cast<int>(SubMeshes.size()); }
    // Sub-mesh i; throws std::out_of_range for a missing one.
    SubMesh GetSubMesh(int index) const;

    // Checks that normals, uvs and any colours match the positions, indices are in range and sub-meshes
    // lie in the index list; throws std::invalid_argument otherwise.
    void Validate() const;
    void MarkChanged() { ++_version; }

    // Appends another mesh as new sub-meshes (its vertices moved by `offset`).
    void Append(const Mesh& other, glm::vec3 offset = glm::vec3(0.0f));

    // Draw `coarser` instead while this mesh's bounding box spans fewer than `belowPixels`
    // framebuffer pixels on screen (the larger of its width and height there). The stand-in needs
    // as many sub-meshes, since the material slots follow them: std::invalid_argument otherwise,
    // and for a stand-in that is this mesh. Null removes it. A stand-in may have its own.
    void SetCoarser(std::shared_ptr<const Mesh> coarser, float belowPixels);
    const Mesh* Coarser() const { return _coarser.get(); }
    float CoarserBelowPixels() const { return _coarserBelowPixels; }
    // This mesh or the stand-in (or the stand-in's, and so on) for a size on screen in pixels.
    const Mesh& ForScreenSize(float pixels) const;

    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }
    // The local bounding box; (0, 0, 0) for an empty mesh. Computed once per version: change
    // Positions only together with MarkChanged().
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

private:
    void UpdateBounds() const;

    uint64_t _id;
    uint32_t _version = 1;
    // The version the bounds below were computed for; 0: not yet.
    mutable uint32_t _boundsVersion = 0;
    mutable glm::vec3 _boundsMin{0.0f}, _boundsMax{0.0f};
    std::shared_ptr<const Mesh> _coarser;
    float _coarserBelowPixels = 0.0f;
};

} // namespace engine
