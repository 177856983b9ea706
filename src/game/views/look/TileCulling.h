#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
namespace anim {
class Animator;
}
} // namespace engine

namespace ECS::Game::Views::Look {

// Keeps only the tiles the camera can see alive on screen: a tile whose visible part lies
// outside the camera's view (with a margin of `Radius`) has that part deactivated (nothing of it
// is drawn, labelled or posed) and its animator disabled; it comes back as soon as it is in view
// again. Game state is untouched: the tile's own object, its entity and its path stay as they
// are. The check is a few dozen instructions per tile, so a track of thousands of tiles costs
// well under a millisecond a frame.
class TileCulling final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Target;
    float Radius = 1.6f; // of a tile's bounding sphere, world units

    // `visual` is deactivated while out of view; `animator` (may be null) disabled with it. A
    // visual added inactive is shown at the next update if it is in view. Objects already
    // destroyed are forgotten at the next update.
    void Add(engine::GameObject& visual, engine::anim::Animator* animator);
    size_t Count() const { return _tiles.size(); }
    size_t Culled() const { return _culled; }

    void Update() override;

private:
    struct Tile {
        engine::Ref<engine::GameObject> Visual;
        engine::Ref<engine::anim::Animator> Animator;
        bool AnimatorHeld = false; // disabled by the culling, not by its owner
    };
    std::vector<Tile> _tiles;
    size_t _culled = 0;
};

} // namespace ECS::Game::Views::Look
