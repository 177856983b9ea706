/*
 * Builds the sea, islands and buoys around the track and keeps them near the moving camera rig.
 * Small shapes are placed and merged into one mesh per model, with a sub-mesh for each material,
 * and the meshes are shared between objects. BuildSurroundings creates the objects and gives each
 * a behaviour that targets the rig. From then on the sea copies the rig's z every frame, while
 * islands and buoys stay put until they fall behind and then jump ahead by a fixed span.
 */
#include "game/scene/Scenery.h"

#include <cmath>
#include <limits>
#include <utility>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "game/views/look/GameLook.h"

namespace ECS::Game::Scene {

using engine::GameObject;
using Views::Look::GameLook;

// Goes slot by slot, not part by part, so that the indices of one slot lie together and a single
// range describes them. A part whose slot is outside 0 to slots-1 is dropped. Positions, normals
// and UVs are carried over, vertex colours are not.
engine::Mesh MergeParts(const std::vector<MeshPart>& parts, int slots) {
    engine::Mesh merged;
    for (int slot = 0; slot < slots; ++slot) {
        const auto start = static_cast<uint32_t>(merged.Indices.size());
        for (const MeshPart& part : parts) {
            if (part.Slot != slot) continue;
            engine::Mesh placed;
            // Normals need the inverse transpose because parts are scaled unevenly. With y scaled
            // by 0.32, the normal (0.71, 0.71, 0) becomes about (0.30, 0.95, 0) after normalizing,
            // which fits the flattened surface. A placement with a zero scale has no inverse.
            const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(part.Placement)));
            for (size_t i = 0; i < part.Shape.Positions.size(); ++i) {
                placed.Positions.push_back(glm::vec3(part.Placement * glm::vec4(part.Shape.Positions[i], 1.0f)));
                placed.Normals.push_back(glm::normalize(turn * part.Shape.Normals[i]));
                placed.Uvs.push_back(part.Shape.Uvs[i]);
            }
            placed.Indices = part.Shape.Indices;
            // The cut comes after placement, so HiddenBelow is a height in the model's space, not
            // the shape's own. The default of minus infinity skips it.
            if (part.HiddenBelow > -std::numeric_limits<float>::infinity())
                placed = engine::MeshBuilder::KeepAbove(placed, part.HiddenBelow);
            // Part indices count from zero, so they are shifted by the vertices already merged.
            // The count must be taken before the inserts.
            const auto base = static_cast<uint32_t>(merged.Positions.size());
            merged.Positions.insert(merged.Positions.end(), placed.Positions.begin(), placed.Positions.end());
            merged.Normals.insert(merged.Normals.end(), placed.Normals.begin(), placed.Normals.end());
            merged.Uvs.insert(merged.Uvs.end(), placed.Uvs.begin(), placed.Uvs.end());
            for (uint32_t index : placed.Indices) merged.Indices.push_back(base + index);
        }
        // An unused slot still gets an entry with a count of zero, which keeps sub-mesh numbers
        // equal to slot and material numbers. If slot 0 holds 90 indices, slot 1 starts at 90.
        merged.SubMeshes.push_back({start, static_cast<uint32_t>(merged.Indices.size()) - start});
    }
    merged.Validate();
    return merged;
}

void FollowAlongZ::Update() {
    // Without a target the object stays where it is; x and y are kept either way.
    if (const engine::Transform* target = Target.Get()) {
        glm::vec3 p = GetTransform().Position();
        p.z = target->Position().z + Offset;
        GetTransform().SetPosition(p);
    }
}

void Drifting::Update() {
    const engine::Transform* target = Target.Get();
    if (!target) return;
    if (engine::Scene* scene = GetGameObject().GetScene()) _time += scene->Manager().GetTime().DeltaTime();
    // The loop below also copes with a target that moved several spans in one frame, and needs a
    // positive Span to end. With Span 50, Behind 2 and the target at z 10, an island at 6 is below
    // 8 and moves to 56. Nothing is moved back if the target returns.
    glm::vec3 p = GetTransform().Position();
    while (p.z < target->Position().z - Behind) p.z += Span;
    // The height is computed afresh from BaseHeight, so it stays within Bob of it and no error
    // builds up over time.
    p.y = BaseHeight + Bob * std::sin(_time * 1.7f + Phase);
    GetTransform().SetPosition(p);
    // With Rock at zero the rotation is left alone, so a yaw set directly on the transform
    // survives, as the islands need. Otherwise the Yaw field replaces it every frame.
    if (Rock != 0.0f)
        GetTransform().SetLocalEulerAngles({Rock * std::sin(_time * 1.3f + Phase), Yaw, Rock * 0.7f * std::cos(_time * 1.1f + Phase)});
}

namespace {

constexpr float SeaLevel = -1.4f;
// Sea under the camera: from 4 units behind the rig to 56 ahead (the view reaches about 30).
constexpr float SeaNear = -4.0f, SeaFar = 56.0f;

std::shared_ptr<engine::Mesh> Share(engine::Mesh mesh) { return std::make_shared<engine::Mesh>(std::move(mesh)); }

// Scales first and moves second, so the offset is not scaled. Rotations chained onto the result
// turn the shape about its own origin before it is moved.
glm::mat4 Place(glm::vec3 at, glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), at), scale);
}

// A flat rectangle facing up, coloured from deep water at `nearZ` to haze at `farZ`: the ramp
// bends once, so it is two strips with a colour per vertex row. Interpolated across the strips, a
// fragment pays no texture fetch for it over a surface that fills the screen.
engine::Mesh SeaSurface(float halfWidth, float nearZ, float farZ) {
    const glm::vec3 deep(0.09f, 0.47f, 0.66f), mid(0.2f, 0.64f, 0.8f), haze(0.62f, 0.86f, 0.95f);
    constexpr float bend = 0.45f;
    engine::Mesh mesh;
    const std::pair<float, glm::vec3> rows[] = {{0.0f, deep}, {bend, mid}, {1.0f, haze}};
    for (const auto& [t, color] : rows) {
        // For the sea's range of -4 to 56 the rows lie at z -4, 23 and 56, the middle one being -4
        // + 60 * 0.45.
        const float z = nearZ + (farZ - nearZ) * t;
        for (float x : {-halfWidth, halfWidth}) {
            mesh.Positions.push_back({x, 0.0f, z});
            mesh.Normals.push_back({0.0f, 1.0f, 0.0f});
            mesh.Uvs.push_back({x < 0.0f ? 0.0f : 1.0f, t});
            mesh.Colors.push_back(color);
        }
    }
    // Each row adds its left vertex, then its right, so the strips are 0-3 and 2-5 and share the
    // middle row. The winding makes the triangles face up.
    mesh.Indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
    return mesh;
}

// Everything of an island below the shallows' top (0.04 high and wider than the rest) is
// hidden by them or by the sea, and left out.
engine::Mesh Island(float size, bool palm) {
    constexpr float shallowsTop = 0.04f;
    std::vector<MeshPart> parts;
    // The shallows' underside lies on the sea.
    parts.push_back({engine::MeshBuilder::Cylinder(1.45f * size, 0.04f, 28), Place({0.0f, 0.02f, 0.0f}), 0, 0.01f});
    parts.push_back({engine::MeshBuilder::Sphere(1.0f * size, 20, 10), Place({0.0f, -0.1f * size, 0.0f}, {1.0f, 0.32f, 0.9f}), 1,
                     shallowsTop});
    parts.push_back({engine::MeshBuilder::Sphere(0.6f * size, 16, 8), Place({-0.15f * size, 0.12f * size, 0.05f}, {1.0f, 0.45f, 0.9f}), 2,
                     shallowsTop});
    // Tilting the trunk by 10 degrees brings its top, for size 1, to about x 0.25 and y 1.24,
    // which is where the ring of leaves is centred. Changing the tilt or the height means moving
    // the leaves too.
    if (palm) {
        // The trunk's foot is inside the green.
        parts.push_back({engine::MeshBuilder::Cylinder(0.07f, 1.1f * size, 8),
                         glm::rotate(Place({0.15f * size, 0.7f * size, 0.0f}), glm::radians(-10.0f), glm::vec3(0, 0, 1)), 3,
                         0.2f * size});
        for (int leaf = 0; leaf < 5; ++leaf) {
            const float a = glm::radians(72.0f * static_cast<float>(leaf));
            glm::mat4 m = Place({0.25f * size + 0.32f * size * std::cos(a), 1.25f * size, 0.32f * size * std::sin(a)});
            // Turning by -a points the leaf's x axis outward along its offset, and the next turn
            // dips the outer end by 20 degrees. The scale is applied to the shape before both, so
            // 1.6 stretches the leaf along its own length.
            m = glm::rotate(m, -a, glm::vec3(0, 1, 0));
            m = glm::rotate(m, glm::radians(-20.0f), glm::vec3(0, 0, 1));
            parts.push_back({engine::MeshBuilder::Sphere(0.3f * size, 10, 6), glm::scale(m, {1.6f, 0.25f, 0.7f}), 2});
        }
    } else {
        parts.push_back({engine::MeshBuilder::Sphere(0.45f * size, 14, 8), Place({0.3f * size, 0.35f * size, -0.2f}, {1.0f, 0.7f, 1.0f}), 3,
                         shallowsTop});
    }
    // Both kinds of island use four slots, with slot 3 for the trunk or the boulder, so the
    // callers can pass material lists of the same layout.
    return MergeParts(parts, 4);
}

// About 20-40 pixels on screen: a few sides fewer than a large model needs. The float's
// underside stays under water (it bobs 0.05 and rocks 7 degrees), the top's underside is inside
// the float and the knob's lower part inside the top.
engine::Mesh Buoy() {
    std::vector<MeshPart> parts;
    // The float spans -0.12 to 0.22, the top 0.21 to 0.51 and the knob 0.48 to 0.68. The cut at
    // 0.215 falls between the top's underside and the float's upper face, so moving a piece means
    // adjusting its cut.
    parts.push_back({engine::MeshBuilder::Cylinder(0.22f, 0.34f, 10), Place({0.0f, 0.05f, 0.0f}), 0, -0.05f});
    parts.push_back({engine::MeshBuilder::Cylinder(0.14f, 0.3f, 8), Place({0.0f, 0.36f, 0.0f}), 1, 0.215f});
    parts.push_back({engine::MeshBuilder::Sphere(0.1f, 8, 5), Place({0.0f, 0.58f, 0.0f}), 0, 0.51f});
    return MergeParts(parts, 2);
}

// Materials are matched to sub-meshes by position, so their order must follow the slots used in
// the merge.
GameObject& Model(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                  std::vector<std::shared_ptr<engine::Material>> materials) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(std::move(materials));
    return object;
}

} // namespace

void BuildSurroundings(engine::Scene& scene, engine::Transform& rig) {
    GameObject& world = scene.CreateGameObject("Surroundings");
    auto seaMaterial = GameLook::MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    seaMaterial->Background = true;
    GameObject& sea = Model(world, "Sea", Share(SeaSurface(70.0f, SeaNear, SeaFar)), {seaMaterial});
    // Offset stays 0 because the reach behind and ahead of the rig is already in the mesh's own z
    // range.
    sea.GetTransform().SetPosition({0.0f, SeaLevel, rig.Position().z});
    auto& follow = sea.AddComponent<FollowAlongZ>();
    follow.Target = &rig;

    const auto shallow = GameLook::MakeMaterial({0.42f, 0.82f, 0.86f, 1.0f}, 0.0f);
    const auto sand = GameLook::MakeMaterial({0.98f, 0.87f, 0.62f, 1.0f}, 0.05f);
    const auto green = GameLook::MakeMaterial({0.38f, 0.72f, 0.36f, 1.0f}, 0.1f);
    const auto bark = GameLook::MakeMaterial({0.55f, 0.38f, 0.24f, 1.0f}, 0.05f);
    const auto rock = GameLook::MakeMaterial({0.62f, 0.64f, 0.66f, 1.0f}, 0.1f);
    const auto palmIsland = Share(Island(1.0f, true)), rockIsland = Share(Island(1.3f, false));
    struct Spot {
        float X, Z, Size, Yaw;
        bool Palm;
    };
    // Far enough from the track (it runs along x = 0, tiles reach 1 unit out) to leave it clear.
    const Spot islands[] = {{-5.2f, 6.0f, 1.0f, 20.0f, true}, {6.0f, 14.0f, 1.2f, 140.0f, false},
                            {-7.5f, 24.0f, 1.4f, 75.0f, false}, {5.0f, 33.0f, 1.0f, 250.0f, true},
                            {-4.6f, 44.0f, 0.9f, 300.0f, true}};
    // The span exceeds the 38 units between the first and last island, so a wrapped one lands
    // beyond the rest. It reappears up to 48 units ahead of the rig, past the visible 30 and still
    // over the sea.
    constexpr float IslandSpan = 50.0f;
    for (const Spot& spot : islands) {
        GameObject& island = Model(world, "Island", spot.Palm ? palmIsland : rockIsland,
                                   {shallow, sand, green, spot.Palm ? bark : rock});
        island.GetTransform().SetPosition({spot.X, SeaLevel, spot.Z});
        // The model's origin is at the waterline, so scaling leaves the shallows resting on the
        // sea.
        island.GetTransform().SetLocalScale(glm::vec3(spot.Size));
        island.GetTransform().SetLocalEulerAngles({0.0f, spot.Yaw, 0.0f});
        auto& drift = island.AddComponent<Drifting>();
        drift.Target = &rig;
        drift.Span = IslandSpan;
        drift.Behind = 2.0f;
        drift.BaseHeight = SeaLevel;
    }

    const auto red = GameLook::MakeMaterial({0.93f, 0.3f, 0.25f, 1.0f}, 0.4f);
    const auto white = GameLook::MakeMaterial({0.97f, 0.97f, 0.95f, 1.0f}, 0.4f);
    const auto buoy = Share(Buoy());
    // Six buoys 6 units apart fill exactly 36, so the spacing stays even after each wrap. Changing
    // the count or the step means changing this too.
    constexpr float BuoySpan = 36.0f;
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        GameObject& b = Model(world, "Buoy", buoy, {red, white});
        // Sides alternate while the distance cycles through 2.3, 2.7 and 3.1, so the six places
        // differ: x is -2.3, 2.7, -3.1, 2.3, -2.7, 3.1.
        b.GetTransform().SetPosition({side * (2.3f + 0.4f * static_cast<float>(i % 3)), SeaLevel, 3.0f + static_cast<float>(i) * 6.0f});
        auto& drift = b.AddComponent<Drifting>();
        drift.Target = &rig;
        drift.Span = BuoySpan;
        drift.Behind = 1.0f;
        // Lowered by the same amount as Bob, so the origin rises to SeaLevel at most and the
        // float's open underside stays submerged.
        drift.BaseHeight = SeaLevel - 0.05f;
        drift.Bob = 0.05f;
        drift.Rock = 7.0f;
        // Different phases keep neighbouring buoys from moving in step.
        drift.Phase = static_cast<float>(i) * 1.9f;
    }
}

} // namespace ECS::Game::Scene
