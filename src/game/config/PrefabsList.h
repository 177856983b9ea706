#pragma once
#include <string>
#include <vector>

namespace Runtime::DataBase::General::GameCFG {

// One tile mesh per unordered pair of dot values. Mesh is the name under which the mesh is
// registered with the renderer when the game builds its tile meshes at start-up.
struct DominoMeshElement {
    std::string Mesh;
    int SideA = 0;
    int SideB = 0;
};

// The object templates the level build instantiates. The templates are registered by name
// (DominoPrefab builds a DominoView, FinishPrefab a FinishView); these fields hold those names.
//
// Resolving a template name to the template and a mesh name to the renderer's mesh
// (GetDominoMesh) is done where the views and the renderer are known; FindDominoMesh below is the
// pair matching that look-up is built on.
struct PrefabsList {
    std::string DominoPrefab;
    std::string FinishPrefab;
    std::vector<DominoMeshElement> DominoMeshes;

    // The first element stored as (sideA, sideB) or as (sideB, sideA); null when none matches.
    const DominoMeshElement* FindDominoMesh(int sideA, int sideB) const {
        for (const auto& element : DominoMeshes)
            if ((element.SideA == sideA && element.SideB == sideB) ||
                (element.SideA == sideB && element.SideB == sideA))
                return &element;
        return nullptr;
    }
};

// The object-template asset.
class IPrefabsBase {
public:
    virtual ~IPrefabsBase() = default;
    // A copy of the record.
    virtual GameCFG::PrefabsList PrefabsList() const = 0;
};

class PrefabsBase final : public IPrefabsBase {
public:
    explicit PrefabsBase(GameCFG::PrefabsList list) : _prefabsList(std::move(list)) {}
    GameCFG::PrefabsList PrefabsList() const override { return _prefabsList; }

private:
    GameCFG::PrefabsList _prefabsList;
};

} // namespace Runtime::DataBase::General::GameCFG
