#include "engine/render/Mesh.h"

#include "engine/render/ResourceId.h"

#include <atomic>
#include <glm/common.hpp>
#include <limits>
#include <stdexcept>

namespace engine {
// Ids start at 1, and the atomic counter lets threads create resources at once without sharing an
// id.
uint64_t NextRenderResourceId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

Mesh::Mesh() : _id(NextRenderResourceId()) {}

// A copy is a different resource: it gets its own id, so a backend never confuses the two.
Mesh::Mesh(const Mesh& other)
    : Positions(other.Positions), Normals(other.Normals), Uvs(other.Uvs), Colors(other.Colors), Indices(other.Indices),
      SubMeshes(other.SubMeshes), _id(NextRenderResourceId()), _coarser(other._coarser),
      _coarserBelowPixels(other._coarserBelowPixels) {}

// The id stays and the version rises, so this remains the same resource with new contents and its
// cached bounds go stale.
Mesh& Mesh::operator=(const Mesh& other) {
    Positions = other.Positions;
    Normals = other.Normals;
    Uvs = other.Uvs;
    Colors = other.Colors;
    Indices = other.Indices;
    SubMeshes = other.SubMeshes;
    _coarser = other._coarser;
    _coarserBelowPixels = other._coarserBelowPixels;
    ++_version;
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : Positions(std::move(other.Positions)), Normals(std::move(other.Normals)), Uvs(std::move(other.Uvs)),
      Colors(std::move(other.Colors)), Indices(std::move(other.Indices)), SubMeshes(std::move(other.SubMeshes)), _id(other._id), _version(other._version),
      _coarser(std::move(other._coarser)), _coarserBelowPixels(other._coarserBelowPixels) {
    // A moved-from vector has unspecified contents, so each is cleared to make the source truly
    // empty.
    other.Positions.clear();
    other.Normals.clear();
    other.Uvs.clear();
    other.Colors.clear();
    other.Indices.clear();
    other.SubMeshes.clear();
    // The old id now belongs to this mesh; the source needs another, or two live meshes would
    // share one.
    other._id = NextRenderResourceId();
    other._version = 1;
    other._boundsVersion = 0;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    // Without this test, moving a mesh onto itself would clear its own data below.
    if (this == &other) return *this;
    Positions = std::move(other.Positions);
    Normals = std::move(other.Normals);
    Uvs = std::move(other.Uvs);
    Colors = std::move(other.Colors);
    Indices = std::move(other.Indices);
    SubMeshes = std::move(other.SubMeshes);
    _coarser = std::move(other._coarser);
    _coarserBelowPixels = other._coarserBelowPixels;
    ++_version;
    other.Positions.clear();
    other.Normals.clear();
    other.Uvs.clear();
    other.Colors.clear();
    other.Indices.clear();
    other.SubMeshes.clear();
    other.MarkChanged();
    return *this;
}

SubMesh Mesh::GetSubMesh(int index) const {
    // With no list, the range is built from the current index count, so it follows later edits.
    if (SubMeshes.empty()) {
        if (index != 0) throw std::out_of_range("sub-mesh index out of range");
        return {0, static_cast<uint32_t>(Indices.size())};
    }
    if (index < 0 || index >= static_cast<int>(SubMeshes.size()))
        throw std::out_of_range("sub-mesh index out of range");
    return SubMeshes[static_cast<size_t>(index)];
}

void Mesh::Validate() const {
    if (Normals.size() != Positions.size()) throw std::invalid_argument("mesh normals do not match positions");
    if (Uvs.size() != Positions.size()) throw std::invalid_argument("mesh uvs do not match positions");
    if (!Colors.empty() && Colors.size() != Positions.size()) throw std::invalid_argument("mesh colours do not match positions");
    if (Indices.size() % 3 != 0) throw std::invalid_argument("mesh index count is not a multiple of 3");
    for (uint32_t index : Indices)
        if (index >= Positions.size()) throw std::invalid_argument("mesh index out of range");
    // The sum is taken in 64 bits: a start of 4294967295 plus 3 would wrap to 2 in 32 bits and
    // pass.
    for (const auto& sub : SubMeshes)
        if (static_cast<uint64_t>(sub.IndexStart) + sub.IndexCount > Indices.size())
            throw std::invalid_argument("sub-mesh outside the index list");
}

void Mesh::Append(const Mesh& other, glm::vec3 offset) {
    // The implicit whole-mesh range must become explicit before others join it. Appending 6
    // indices to a plain mesh of 36 gives {0, 36} and {36, 6}.
    if (SubMeshes.empty() && !Indices.empty())
        SubMeshes.push_back({0, static_cast<uint32_t>(Indices.size())});
    const auto base = static_cast<uint32_t>(Positions.size());
    const auto indexBase = static_cast<uint32_t>(Indices.size());
    for (const auto& p : other.Positions) Positions.push_back(p + offset);
    Normals.insert(Normals.end(), other.Normals.begin(), other.Normals.end());
    Uvs.insert(Uvs.end(), other.Uvs.begin(), other.Uvs.end());
    // Colours on either side: the side without them is white.
    if (!Colors.empty() || !other.Colors.empty()) {
        // Pads this mesh's own vertices with white first, so that the appended colours line up
        // with the appended positions.
        Colors.resize(base, glm::vec3(1.0f));
        if (other.Colors.empty()) Colors.resize(Positions.size(), glm::vec3(1.0f));
        else Colors.insert(Colors.end(), other.Colors.begin(), other.Colors.end());
    }
    for (uint32_t index : other.Indices) Indices.push_back(index + base);
    for (int i = 0; i < other.SubMeshCount(); ++i) {
        SubMesh sub = other.GetSubMesh(i);
        SubMeshes.push_back({sub.IndexStart + indexBase, sub.IndexCount});
    }
    ++_version;
}

void Mesh::SetCoarser(std::shared_ptr<const Mesh> coarser, float belowPixels) {
    if (coarser) {
        // Walks the whole chain, since a loop anywhere in it could keep ForScreenSize() from
        // ending.
        for (const Mesh* m = coarser.get(); m; m = m->Coarser())
            if (m == this) throw std::invalid_argument("a mesh cannot stand in for itself");
        if (coarser->SubMeshCount() != SubMeshCount())
            throw std::invalid_argument("a coarser mesh needs the same sub-meshes");
    }
    _coarser = std::move(coarser);
    _coarserBelowPixels = _coarser ? belowPixels : 0.0f;
}

const Mesh& Mesh::ForScreenSize(float pixels) const {
    const Mesh* mesh = this;
    while (mesh->_coarser && pixels < mesh->_coarserBelowPixels) mesh = mesh->_coarser.get();
    return *mesh;
}

void Mesh::UpdateBounds() const {
    if (_boundsVersion == _version) return;
    _boundsVersion = _version;
    if (Positions.empty()) {
        _boundsMin = _boundsMax = glm::vec3(0.0f);
        return;
    }
    // Starts inside out, so the first position sets both corners.
    _boundsMin = glm::vec3(std::numeric_limits<float>::max());
    _boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
    for (const auto& p : Positions) {
        _boundsMin = glm::min(_boundsMin, p);
        _boundsMax = glm::max(_boundsMax, p);
    }
}

glm::vec3 Mesh::BoundsMin() const {
    UpdateBounds();
    return _boundsMin;
}

glm::vec3 Mesh::BoundsMax() const {
    UpdateBounds();
    return _boundsMax;
}

} // namespace engine
