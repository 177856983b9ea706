/*
 * Builds the game's objects in code: tiles, the finish chest and pool slots, with their meshes and
 * materials. The constructor makes the shared parts and registers a builder under each configured
 * prefab name, which the Instantiate methods look up. A tile is made in two stages: first its
 * view, collider, animator, path and pivot, then its body, outline and labels, either at once or
 * when the culling first asks for them. Pair meshes and configured materials are cached and
 * shared, so changing one changes every object that holds it. The label camera and the culling
 * must be set before the parts that use them are built.
 */
#include "game/views/look/GameLook.h"
#include "game/views/look/TileCulling.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/TextLabel.h"
#include "game/views/DominoView.h"
#include "game/views/FinishView.h"
#include "game/views/GapHintView.h"
#include "game/views/look/AnimatorControllers.h"
#include "game/views/look/DominoMeshes.h"
#include "game/views/look/Framing.h"
#include "game/views/look/Posers.h"

namespace ECS::Game::Views::Look {

using namespace Runtime::DataBase::General::GameCFG;
using engine::GameObject;
using engine::Transform;

namespace {

// A material's place in the list is the mesh slot it dresses, so the order must match the mesh's
// slots. The mesh may be null and be set on the filter later. Returns the object so that calls can
// be chained.
GameObject& AddModel(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                     std::vector<std::shared_ptr<engine::Material>> materials) {
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(std::move(materials));
    return object;
}

constexpr engine::Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color LabelShadow{0.05f, 0.1f, 0.22f, 0.85f};
constexpr engine::Color NeedColor{1.0f, 0.86f, 0.3f, 1.0f};

engine::TextLabel& AddLabel(GameObject& object, engine::Color color) {
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetStyle({.Size = 34.0f, .Color = color, .Align = engine::ETextAlign::Center,
                    .VerticalAlign = engine::ETextVerticalAlign::Middle, .Bold = true});
    // Size 34 at 0.01 units per pixel makes text of about 0.34 units, to fit beside a tile 0.8
    // wide.
    label.UnitsPerPixel = 0.01f;
    return label;
}

} // namespace

// Makes a new material on each call; sharing is up to the caller. Transparency is decided here
// once from alpha, so 0.22 gives a transparent material and 1.0 an opaque one, and a later change
// of the colour's alpha does not update the flag.
std::shared_ptr<engine::Material> GameLook::MakeMaterial(engine::Color color, float specular, glm::vec3 emission) {
    auto material = std::make_shared<engine::Material>();
    material->BaseColor = color;
    material->Specular = specular;
    material->Emission = emission;
    material->Transparent = color.a < 1.0f;
    return material;
}

GameLook::GameLook(const PrefabsList& prefabs, engine::SceneManager& scenes, engine::physics::PhysicsWorld& physics,
                   ViewServices services)
    : _scenes(scenes), _physics(physics), _services(services) {
    _placeMesh = std::make_shared<engine::Mesh>(BuildPlaceMesh());
    _pipMaterial = MakeMaterial({0.13f, 0.14f, 0.2f, 1.0f}, 0.5f);
    _placeMaterial = MakeMaterial({1.0f, 1.0f, 1.0f, 0.22f}, 0.0f, glm::vec3(0.15f));
    _frameMaterial = MakeMaterial({0.96f, 0.99f, 1.0f, 1.0f}, 0.0f, glm::vec3(0.3f));
    _chestWood = MakeMaterial({0.62f, 0.36f, 0.18f, 1.0f}, 0.15f);
    _chestGold = MakeMaterial({1.0f, 0.78f, 0.2f, 1.0f}, 0.8f, glm::vec3(0.12f, 0.08f, 0.0f));
    _slotMaterial = MakeMaterial({0.85f, 0.93f, 1.0f, 0.3f}, 0.0f, glm::vec3(0.15f));
    _chestBody = std::make_shared<engine::Mesh>(engine::MeshBuilder::RoundedBox({1.0f, 0.55f, 0.7f}, 0.06f, 4));
    // The lid is 0.04 wider and deeper than the body, so it overhangs by 0.02 on each side.
    _chestLid = std::make_shared<engine::Mesh>(engine::MeshBuilder::RoundedBox({1.04f, 0.25f, 0.74f}, 0.08f, 6));
    _treasure = std::make_shared<engine::Mesh>(engine::MeshBuilder::Sphere(0.4f, 16, 10));
    // Taller and deeper than the body (0.58 against 0.55, 0.74 against 0.7), so the gold stands
    // out from the wood instead of sharing its surfaces.
    _chestBand = std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({0.16f, 0.58f, 0.74f}));
    // The pad is 0.04 thick, so its rim's radius is 0.02: one step each side is enough.
    _slotMesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::RoundedBox({1.0f, 0.04f, 1.8f}, 0.14f, 2));
    // The builders hold `this`, so this object must stay where it is and outlive every use of its
    // templates.
    _dominoTemplates[prefabs.DominoPrefab] = [this](Transform* parent, bool active) -> DominoView& {
        return BuildDomino(parent, active);
    };
    _finishTemplates[prefabs.FinishPrefab] = [this](Transform* parent) -> FinishView& { return BuildFinish(parent); };
}

// With null, later tiles get their visuals at once and are not handed to a culling; tiles already
// built keep what they have.
void GameLook::SetTileCulling(TileCulling* culling) { _culling = culling; }

DominoView& GameLook::InstantiateDomino(const std::string& templateName, Transform* parent) {
    const auto found = _dominoTemplates.find(templateName);
    // An unknown name throws before any object is created, so a failed call leaves nothing in the
    // scene.
    if (found == _dominoTemplates.end()) throw std::invalid_argument("No tile template named " + templateName);
    return found->second(parent, true);
}

DominoView& GameLook::InstantiateInactiveDomino(const std::string& templateName, Transform* parent) {
    const auto found = _dominoTemplates.find(templateName);
    if (found == _dominoTemplates.end()) throw std::invalid_argument("No tile template named " + templateName);
    return found->second(parent, false);
}

FinishView& GameLook::InstantiateFinish(const std::string& templateName) {
    const auto found = _finishTemplates.find(templateName);
    if (found == _finishTemplates.end()) throw std::invalid_argument("No finish template named " + templateName);
    return engine::Instantiate(found->second);
}

// Cached by the mesh name of the configuration element, not by the pair: elements that share a
// name share the mesh built for the first one asked for. A pair that is not listed throws.
std::shared_ptr<engine::Mesh> GameLook::GetDominoMesh(const PrefabsList& list, int sideA, int sideB) {
    const DominoMeshElement* element = list.FindDominoMesh(sideA, sideB);
    if (!element) throw std::invalid_argument("No tile mesh for the pair " + std::to_string(sideA) + ", " + std::to_string(sideB));
    // Built on the first tile that shows the pair: a level uses a few of the 21 (~45 KB each).
    auto& mesh = _meshes[element->Mesh];
    if (!mesh) {
        // The builder wants the smaller value first, whichever way round the element lists them:
        // sides 5 and 2 become low 2 and high 5, so the five pips lie on the +z half.
        const int low = std::min(element->SideA, element->SideB), high = std::max(element->SideA, element->SideB);
        mesh = std::make_shared<engine::Mesh>(BuildDominoMesh(low, high));
        // The coarse version hangs on the fine one, so callers hold a single mesh for both
        // details.
        mesh->SetCoarser(std::make_shared<engine::Mesh>(BuildDominoMesh(low, high, ETileDetail::Far)), TileFarBelowPixels);
    }
    return mesh;
}

std::shared_ptr<engine::Material> GameLook::GetMaterial(const IMaterialBase& materials, MaterialType type, int index) {
    const MaterialElement& element = materials.GetMaterialElement(type, index);
    ElementMaterial& last = _byElement[&element];
    // The address alone is not enough: an element can be given another name in place, and the
    // comparison then sends the call on to the lookup by name.
    if (last.Material && last.Name == element.Material.Name) return last.Material;
    auto& cached = _materials[element.Material.Name];
    if (!cached) {
        // The first element asked for under a name fixes its colour and shine; a later one with
        // the same name gets this material whatever its own colour or type.
        cached = MakeMaterial(element.Material.Color, type == MaterialType::Domino ? 0.45f : 0.3f);
        cached->Name = element.Material.Name;
    }
    last = ElementMaterial{element.Material.Name, cached};
    return cached;
}

DominoView& GameLook::BuildDomino(Transform* parent, bool active) {
    GameObject& go = _scenes.CreateObject(parent, "Domino");
    // Before anything is added: the parts then start asleep instead of waking and sleeping.
    if (!active) go.SetActive(false);
    auto& view = go.AddComponent<DominoView>(_services);
    // Somewhat larger than the drawn tile: 0.95 by 1.7 against 0.8 by 1.6.
    view.Collider = &go.AddComponent<engine::physics::BoxCollider>(_physics, glm::vec3(0.0f, 0.15f, 0.0f),
                                                                  glm::vec3(TileWidth + 0.15f, 0.45f, TileLength + 0.1f));
    view.Animator = &go.AddComponent<engine::anim::Animator>(TileController());

    // The turn points are chosen so the path of a tile across the track and of one along it
    // join end to end (see docs/game.md).
    view.Path.RotateA = {0.02f, TileHeight, -0.55f};
    // The B points are the A points turned half round the vertical axis, so the path is the same
    // from either end. All lie at the height of the tile's top.
    view.Path.RotateB = {-0.02f, TileHeight, 0.55f};
    // A tile ends at 0.8 from its centre, so the starts lie 0.28 beyond its ends.
    view.Path.StartA = {0.02f, TileHeight, -1.08f};
    view.Path.StartB = {-0.02f, TileHeight, 1.08f};
    view.Path.Holder = {0.0f, TileHeight, 0.0f};

    GameObject& root = go.CreateChild("DominoViewRoot");
    view.DominoViewRoot = &root.GetTransform();
    GameObject& pivot = root.CreateChild("Pivot");
    TileCulling* culling = _culling.Get();
    // Hidden until the culling's next check finds it in view (before its components are added,
    // so they start asleep rather than being put to sleep).
    if (culling) pivot.SetActive(false);
    auto& poser = pivot.AddComponent<TilePoser>();
    poser.Animator = view.Animator;
    poser.Pivot = &pivot.GetTransform();

    view.IndexSideA = SlotHighHalf;
    view.IndexSideB = SlotLowHalf;
    // Slot 0, the body's own ivory, is made with the body (most tiles get the shared base first).
    std::vector<std::shared_ptr<engine::Material>> materials{nullptr, _placeMaterial, _placeMaterial, _pipMaterial};
    if (culling) {
        // The body, outline and labels are made when the culling first shows the tile: a long
        // track's far tiles never pay for them, nor for waking their labels and posers.
        view.DeferVisual([this](DominoView& v) { BuildDominoVisual(v, v.PendingMaterials()); }, std::move(materials));
        // Added after DeferVisual, so the build is ready when the callback runs. The callback
        // refers to the view directly and must not be called once the tile is gone.
        culling->Add(pivot, view.Animator, [&view] { view.BuildVisual(); });
    } else {
        BuildDominoVisual(view, materials);
    }
    return view;
}

void GameLook::BuildDominoVisual(DominoView& view, const std::vector<std::shared_ptr<engine::Material>>& materials) {
    // The pivot is found by position, so it must stay the first child of DominoViewRoot.
    GameObject& pivot = view.DominoViewRoot->GetGameObject().GetChild(0);
    GameObject& body = pivot.CreateChild("Mesh");
    std::vector<std::shared_ptr<engine::Material>> bodyMaterials = materials;
    // A body material that is already in the list is kept. Otherwise the tile gets an ivory one of
    // its own, not shared with other tiles.
    if (!bodyMaterials.empty() && !bodyMaterials[0]) bodyMaterials[0] = MakeMaterial({0.96f, 0.94f, 0.9f, 1.0f});
    AddModel(body, nullptr, std::move(bodyMaterials)); // the mesh of its pair comes with SetMesh
    view.MeshTransform = &body.GetTransform();
    view._meshFilter = body.GetComponent<engine::MeshFilter>();
    view._meshRenderer = body.GetComponent<engine::MeshRenderer>();

    GameObject& outline = pivot.CreateChild("Ouline");
    AddModel(outline, _placeMesh, {_frameMaterial});
    auto& effect = outline.AddComponent<engine::OutlineEffect>();
    effect.Width = 2.0f;
    effect.OutlineColor = {0.04f, 0.2f, 0.34f, 0.55f};
    view.Ouline = &outline.GetTransform();
    view.Ouline_ = &effect;
    // Switched off last, once the view holds the outline's transform and effect.
    outline.SetActive(false);

    // Shadows first: the renderer draws labels in hierarchy order, so each label covers its own.
    const auto label = [&](const char* name, engine::Color color) {
        GameObject& object = pivot.CreateChild(name);
        return &AddLabel(object, color);
    };
    auto& labels = pivot.AddComponent<TileLabels>();
    labels.Target = _labelCamera;
    labels.Pivot = &pivot.GetTransform();
    labels.Surface = TileHeight;
    // A quarter of the length is the centre of a half: 1.6 * 0.25 = 0.4, with each half reaching
    // from 0 to 0.8.
    labels.HalfOffset = TileLength * 0.25f;
    labels.ShadowA = label("SideAShadow", LabelShadow);
    labels.ShadowB = label("SideBShadow", LabelShadow);
    // The view and TileLabels hold the same label, so a text or enabled state set through the view
    // reaches the shadow on the next update of TileLabels.
    view._sideA = labels.LabelA = label("SideA", LabelColor);
    view._sideB = labels.LabelB = label("SideB", LabelColor);

    // The numbers an empty place needs, inside its outline; hidden on every other tile (a gap
    // gets them from GapHintSystem's next run once its parts are made).
    auto& hints = pivot.AddComponent<GapHintView>();
    hints.Target = _labelCamera;
    hints.Pivot = &pivot.GetTransform();
    hints.HalfOffset = TileLength * 0.25f;
    hints.ShadowA = label("NeedAShadow", LabelShadow);
    hints.ShadowB = label("NeedBShadow", LabelShadow);
    hints.NeedA = label("NeedA", NeedColor);
    hints.NeedB = label("NeedB", NeedColor);
    // Only the labels are switched off; the GapHintView itself stays enabled.
    for (engine::TextLabel* l : {hints.ShadowA, hints.ShadowB, hints.NeedA, hints.NeedB}) l->SetEnabled(false);
    view.GapHints = &hints;
}

FinishView& GameLook::BuildFinish(Transform* parent) {
    GameObject& go = _scenes.CreateObject(parent, "Finish");
    auto& view = go.AddComponent<FinishView>();
    view.ChestAnimation = &go.AddComponent<engine::anim::Animator>(ChestController());
    GameObject& chest = go.CreateChild("Chest");
    view.Chest = &chest.GetTransform();
    // Ahead of where the character stops and a little aside, so the dance does not hide it.
    chest.GetTransform().SetLocalPosition({0.6f, 0.0f, 3.0f});
    // The sizes and positions below are in the chest's own units; the scale makes the body, 1.0
    // wide, 1.2 wide in the scene.
    chest.GetTransform().SetLocalScale(glm::vec3(1.2f));
    GameObject& body = chest.CreateChild("Body");
    body.GetTransform().SetLocalPosition({0.0f, 0.275f, 0.0f});
    AddModel(body, _chestBody, {_chestWood});
    GameObject& band = chest.CreateChild("Band");
    band.GetTransform().SetLocalPosition({0.0f, 0.29f, 0.0f});
    AddModel(band, _chestBand, {_chestGold});
    GameObject& gold = chest.CreateChild("Treasure");
    gold.GetTransform().SetLocalPosition({0.0f, 0.55f, 0.0f});
    // The sphere becomes a low mound 0.16 high above its centre, so it tops out at 0.71, and it
    // stays within the body's width and depth.
    gold.GetTransform().SetLocalScale({1.15f, 0.4f, 0.8f});
    AddModel(gold, _treasure, {_chestGold});
    GameObject& hinge = chest.CreateChild("Hinge");
    // At the top of the body's +z edge, so that turning the hinge swings the lid up about that
    // edge.
    hinge.GetTransform().SetLocalPosition({0.0f, 0.55f, 0.36f});
    GameObject& lid = hinge.CreateChild("Lid");
    // Undoes the hinge's z offset: the closed lid is centred over the body at height 0.65, and its
    // lower edge, at 0.525, overlaps the body's top slightly so no gap shows.
    lid.GetTransform().SetLocalPosition({0.0f, 0.1f, -0.36f});
    AddModel(lid, _chestLid, {_chestWood});
    GameObject& lock = lid.CreateChild("Lock");
    lock.GetTransform().SetLocalPosition({0.0f, -0.04f, -0.38f});
    // The band's mesh squeezed to about 0.14 by 0.2 by 0.06. As a child of the lid, the lock
    // swings with it.
    AddModel(lock, _chestBand, {_chestGold}).GetTransform().SetLocalScale({0.9f, 0.35f, 0.08f});
    auto& poser = chest.AddComponent<ChestPoser>();
    poser.Animator = view.ChestAnimation;
    // The poser gets the hinge, not the lid mesh, which would turn about its own centre.
    poser.Lid = &hinge.GetTransform();
    return view;
}

Transform& GameLook::BuildPoolSlot(Transform* parent) {
    GameObject& slot = _scenes.CreateObject(parent, "PoolSlot");
    GameObject& pad = slot.CreateChild("Pad");
    // The pad is 0.04 thick, so its top lies at -0.01, just under a tile resting at zero; level
    // surfaces would flicker. It shows 0.1 beyond the tile on each side.
    pad.GetTransform().SetLocalPosition({0.0f, -0.03f, 0.0f});
    AddModel(pad, _slotMesh, {_slotMaterial});
    return slot.GetTransform();
}

} // namespace ECS::Game::Views::Look
