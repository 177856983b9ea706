#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/RenderLayers.h"

#include <memory>
#include <vector>

namespace engine {

// Draws the MeshFilter's mesh of its object: sub-mesh i with material slot i. Sub-meshes with
// no slot of their own use the last slot; with no material nothing is drawn. Materials are
// shared assets; replacing a slot affects only this renderer.
class MeshRenderer final : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::vector<std::shared_ptr<Material>> materials) : _materials(std::move(materials)) {}

    // A copy of the slot list (change it and hand it back with SetMaterials).
    std::vector<std::shared_ptr<Material>> GetMaterials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    // Throws std::out_of_range for a missing slot.
    const std::shared_ptr<Material>& GetMaterial(int slot) const;
    void SetMaterial(int slot, std::shared_ptr<Material> material);
    // The material drawn for sub-mesh `index` (see above), or null.
    const Material* MaterialForSubMesh(int index) const;

    int Layer = RenderLayers::Default;

private:
    std::vector<std::shared_ptr<Material>> _materials;
};

} // namespace engine
