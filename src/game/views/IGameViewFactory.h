#pragma once
#include <memory>
#include <string>

#include "game/config/MaterialBase.h"
#include "game/config/PrefabsList.h"

namespace engine {
class Mesh;
class Transform;
struct Material;
} // namespace engine

namespace ECS::Game::Views {

class DominoView;
class FinishView;

// What the configuration names and the game needs made: object templates by name, the tile mesh
// of a pair of dot values, the renderer's material of a material element. Implemented where the
// templates and meshes are built (the game's look).
class IGameViewFactory {
public:
    virtual ~IGameViewFactory() = default;
    // A new instance of the named template, last among the children of `parent` (a root of the
    // active scene when null). Throws std::invalid_argument for a name no template is registered
    // under.
    virtual DominoView& InstantiateDomino(const std::string& templateName, engine::Transform* parent = nullptr) = 0;
    // The same, inactive from the start: its behaviours wake when it is first activated, rather
    // than as they are added and again when it is put to sleep and woken.
    virtual DominoView& InstantiateInactiveDomino(const std::string& templateName, engine::Transform* parent) = 0;
    virtual FinishView& InstantiateFinish(const std::string& templateName) = 0;
    // The mesh of the first element of `list` for the pair in either order. Throws
    // std::invalid_argument when no element matches or its mesh is not built.
    virtual std::shared_ptr<engine::Mesh> GetDominoMesh(const Runtime::DataBase::General::GameCFG::PrefabsList& list,
                                                        int sideA, int sideB) = 0;
    // The renderer's material for the element (built once per element name). Throws
    // std::out_of_range as IMaterialBase::GetMaterialElement does.
    virtual std::shared_ptr<engine::Material> GetMaterial(const Runtime::DataBase::General::GameCFG::IMaterialBase& materials,
                                                          Runtime::DataBase::General::GameCFG::MaterialType type,
                                                          int index) = 0;
};

} // namespace ECS::Game::Views
