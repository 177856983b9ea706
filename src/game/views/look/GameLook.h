#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/config/PrefabsList.h"
#include "game/views/IGameViewFactory.h"
#include "game/views/ViewServices.h"

namespace engine {
class Camera;
class SceneManager;
} // namespace engine
namespace engine::physics {
class PhysicsWorld;
}

namespace ECS::Game::Views::Look {

class TileCulling;

// How the game looks: the procedural tile meshes (one per unordered pair the configuration
// lists), the materials made from the material asset, and the object templates of the tile, the
// finish and the pool slot, registered under the names the configuration uses ("Domino",
// "Finish"). Built once per application; templates instantiate into the active scene.
class GameLook final : public IGameViewFactory {
public:
    GameLook(const Runtime::DataBase::General::GameCFG::PrefabsList& prefabs, engine::SceneManager& scenes,
             engine::physics::PhysicsWorld& physics, ViewServices services);

    DominoView& InstantiateDomino(const std::string& templateName, engine::Transform* parent = nullptr) override;
    DominoView& InstantiateInactiveDomino(const std::string& templateName, engine::Transform* parent) override;
    FinishView& InstantiateFinish(const std::string& templateName) override;
    std::shared_ptr<engine::Mesh> GetDominoMesh(const Runtime::DataBase::General::GameCFG::PrefabsList& list, int sideA,
                                                int sideB) override;
    std::shared_ptr<engine::Material> GetMaterial(const Runtime::DataBase::General::GameCFG::IMaterialBase& materials,
                                                  Runtime::DataBase::General::GameCFG::MaterialType type, int index) override;

    // The camera the tile labels turn to (the scene's camera, set when the scene is built).
    void SetLabelCamera(engine::Camera* camera) { _labelCamera = camera; }
    // Tiles built from now on are culled by `culling` while out of its camera's view.
    void SetTileCulling(TileCulling* culling);
    // One empty pool slot.
    engine::Transform& BuildPoolSlot(engine::Transform* parent);
    // Tile meshes built so far (one per pair asked for with GetDominoMesh).
    int MeshCount() const { return static_cast<int>(_meshes.size()); }

    static std::shared_ptr<engine::Material> MakeMaterial(engine::Color color, float specular = 0.25f,
                                                          glm::vec3 emission = glm::vec3(0.0f));

private:
    DominoView& BuildDomino(engine::Transform* parent, bool active);
    // The tile's body, outline and labels under its pivot (DominoViewRoot's first child).
    void BuildDominoVisual(DominoView& view, const std::vector<std::shared_ptr<engine::Material>>& materials);
    FinishView& BuildFinish(engine::Transform* parent);

    engine::SceneManager& _scenes;
    engine::physics::PhysicsWorld& _physics;
    ViewServices _services;
    engine::Ref<engine::Camera> _labelCamera;
    engine::Ref<TileCulling> _culling;
    std::map<std::string, std::shared_ptr<engine::Mesh>> _meshes;
    std::map<std::string, std::shared_ptr<engine::Material>> _materials;
    // The last answer for each configuration element (checked by name), so dressing a long
    // track's tiles does not search the names three times a tile.
    struct ElementMaterial {
        std::string Name;
        std::shared_ptr<engine::Material> Material;
    };
    std::unordered_map<const Runtime::DataBase::General::GameCFG::MaterialElement*, ElementMaterial> _byElement;
    // A tile template builds under a parent, active or not.
    std::map<std::string, std::function<DominoView&(engine::Transform*, bool)>> _dominoTemplates;
    std::map<std::string, engine::Template<FinishView>> _finishTemplates;
    std::shared_ptr<engine::Mesh> _placeMesh;
    std::shared_ptr<engine::Material> _pipMaterial, _placeMaterial, _frameMaterial, _chestWood, _chestGold, _slotMaterial;
    std::shared_ptr<engine::Mesh> _chestBody, _chestLid, _chestBand, _treasure, _slotMesh;
};

} // namespace ECS::Game::Views::Look
