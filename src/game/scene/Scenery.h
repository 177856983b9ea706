#pragma once
#include <limits>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace ECS::Game::Scene {

// One piece of a merged model: a mesh placed by `Placement` into material slot `Slot`. Its
// triangles wholly below `HiddenBelow` once placed are left out: what lies under the water or
// inside another piece is never seen, yet costs the driver its set-up.
struct MeshPart {
    engine::Mesh Shape;
    glm::mat4 Placement{1.0f};
    int Slot = 0;
    float HiddenBelow = -std::numeric_limits<float>::infinity();
};

// The pieces as one mesh with one sub-mesh per slot (0 .. slots-1), so a model of many pieces
// costs one draw per material. Normals follow the placement's rotation; vertices only hidden
// triangles used stay (unreferenced).
engine::Mesh MergeParts(const std::vector<MeshPart>& parts, int slots);

// Keeps its object at the same z offset from `Target` (the sea under the moving camera).
class FollowAlongZ final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    float Offset = 0.0f;
    void Update() override;
};

// A piece of scenery that bobs on the water and, once `Behind` units behind `Target`, moves
// `Span` units ahead, so a few pieces line the whole track.
class Drifting final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    float Span = 60.0f;
    float Behind = 4.0f;
    float BaseHeight = 0.0f;
    float Bob = 0.0f;       // height of the bob
    float Rock = 0.0f;      // degrees of the rocking
    float Phase = 0.0f;
    float Yaw = 0.0f;
    void Update() override;

private:
    float _time = 0.0f;
};

// The sea (a gradient from deep near the camera to a hazy far water), islands and buoys along
// the track, all following `rig` as the camera moves.
void BuildSurroundings(engine::Scene& scene, engine::Transform& rig);

} // namespace ECS::Game::Scene
