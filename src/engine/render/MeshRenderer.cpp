/*
 * Access by slot number throws on a bad index, while the lookup used for drawing clamps the index
 * or answers null.
 */
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

namespace engine {

const std::shared_ptr<Material>& MeshRenderer::GetMaterial(int slot) const {
    if (slot < 0 || slot >= MaterialCount()) throw std::out_of_range("material slot out of range");
    return _materials[static_cast<size_t>(slot)];
}

void MeshRenderer::SetMaterial(int slot, std::shared_ptr<Material> material) {
    if (slot < 0 || slot >= MaterialCount()) throw std::out_of_range("material slot out of range");
    _materials[static_cast<size_t>(slot)] = std::move(material);
}

const Material* MeshRenderer::MaterialForSubMesh(int index) const {
    if (_materials.empty() || index < 0) return nullptr;
    // With two materials, sub-meshes 0, 1 and 2 take slots 0, 1 and 1.
    const auto slot = static_cast<size_t>(std::min(index, MaterialCount() - 1));
    return _materials[slot].get();
}

} // namespace engine
