#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Runtime::DataBase::General::GameCFG {

enum class MaterialType { Domino = 0, DominoSide = 1, FullTransparent = 2 };

// What a material is made from: a name the renderer caches it under and its base colour
// (linear 0..1 RGBA; alpha below 1 draws it blended).
struct MaterialDesc {
    std::string Name;
    glm::vec4 Color{1.0f};
};

struct MaterialElement {
    MaterialDesc Material;
};

// The material asset. Building the renderer's material from an element (GetMaterial) is done
// where the renderer is known; GetMaterialElement is the look-up it is built on.
class IMaterialBase {
public:
    virtual ~IMaterialBase() = default;

    // Tile body materials; the game dresses tiles with element 1.
    virtual const std::vector<MaterialElement>& MaterialDominoElements() const = 0;
    // Side materials, indexed by dot value.
    virtual const std::vector<MaterialElement>& MaterialDominoSide() const = 0;
    // The material of an empty place.
    virtual const MaterialElement& MaterialTransparent() const = 0;

    // FullTransparent: the transparent element (index ignored); DominoSide and Domino: element
    // `index` of their list. Throws std::out_of_range for an unknown type or an index outside
    // the list.
    const MaterialElement& GetMaterialElement(MaterialType type, int index) const;
};

struct MaterialBaseData {
    std::vector<MaterialElement> MaterialDominoElements;
    std::vector<MaterialElement> MaterialDominoSide;
    GameCFG::MaterialElement MaterialTransparent;
};

class MaterialBase final : public IMaterialBase {
public:
    explicit MaterialBase(MaterialBaseData data) : _data(std::move(data)) {}

    const std::vector<MaterialElement>& MaterialDominoElements() const override {
        return _data.MaterialDominoElements;
    }
    const std::vector<MaterialElement>& MaterialDominoSide() const override {
        return _data.MaterialDominoSide;
    }
    const MaterialElement& MaterialTransparent() const override { return _data.MaterialTransparent; }

private:
    MaterialBaseData _data;
};

} // namespace Runtime::DataBase::General::GameCFG
