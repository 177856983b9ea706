#pragma once
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/tween/Sequence.h"
#include "game/ecs/links/LinkableView.h"
#include "game/views/ViewServices.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class OutlineEffect;
class TextLabel;
class GameObject;
struct Material;
} // namespace engine
namespace engine::anim {
class Animator;
}
namespace engine::physics {
class BoxCollider;
}

namespace ECS::Game::Views {

class GapHintView;

enum class AlignType { Vertical = 0, Horizontal = 1 };

// One tile or empty place of the track, or a loose tile of the pool. The template fills the
// public fields; systems drive it through the operations below and it holds no rules.
//
// Hierarchy (built by the template): the view's object carries the pool collider; the place on
// the track (Base) and the character path over the tile (Path) are positions in its space, not
// objects; DominoViewRoot is the visible tile that flies from the pool into place and tips over,
// with MeshTransform (the body), Ouline (the outline of an empty place), the two dot labels and
// GapHints under it (see DeferVisual). Holder, the object the path's tweens move, is made under
// the view's object when the character first walks the tile.
class DominoView final : public LinkableView {
public:
    explicit DominoView(ViewServices services) : _services(services) {}

    engine::MeshRenderer* _meshRenderer = nullptr;
    engine::MeshFilter* _meshFilter = nullptr;
    engine::TextLabel* _sideA = nullptr;
    engine::TextLabel* _sideB = nullptr;
    // The place on the track in the view's object's space: where DominoViewRoot lands, turned
    // by 90 degrees about the vertical for a tile across the track (set by SetPosition).
    struct Place {
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 operator*(glm::vec3 local) const { return Position + Rotation * local; }
    };
    Place Base;
    // The character path in the place's space: it enters at StartA, turns at RotateA and
    // RotateB (a tile across the track) and leaves at StartB; Holder is where the moved object
    // starts. SetPosition lays out StartA and StartB for the alignment.
    struct PathPoints {
        glm::vec3 StartA{0.0f}, RotateA{0.0f}, RotateB{0.0f}, StartB{0.0f}, Holder{0.0f};
    };
    PathPoints Path;
    engine::anim::Animator* Animator = nullptr;
    // Made with the path (null until then).
    engine::Transform* Holder = nullptr;
    engine::Transform* Ouline = nullptr;
    engine::OutlineEffect* Ouline_ = nullptr;
    engine::Transform* MeshTransform = nullptr;
    engine::Transform* DominoViewRoot = nullptr;
    engine::physics::BoxCollider* Collider = nullptr;
    // The numbers an empty place needs (set by the template; shown only on empty places).
    GapHintView* GapHints = nullptr;
    int IndexSideA = 1;
    int IndexSideB = 2;

    AlignType alignType = AlignType::Vertical;
    engine::tween::Sequence progressPath;
    engine::tween::Tween rotationPath;
    // The pool slot holding the tile while it lies in the pool (owned by the pool's hierarchy).
    engine::GameObject* PoolContainer = nullptr;

    void SetMesh(std::shared_ptr<engine::Mesh> mesh);
    // Unless `isTransparent`, slot 0 gets the base, IndexSideA and IndexSideB the side materials;
    // with `isTransparent` the materials stay as they are.
    void SetMaterial(std::shared_ptr<engine::Material> baseMaterial, std::shared_ptr<engine::Material> materialSideA,
                     std::shared_ptr<engine::Material> materialSideB, bool isTransparent);
    // The outline of an empty place instead of the tile body, or back.
    void EnableOutline(bool enable);
    // Labels show the values (-1 hides a label). With sideB < sideA the body turns by 180 degrees
    // about the vertical axis, and is never turned back.
    void SetDots(int sideA, int sideB);
    void PlaySetPositionAnimation();
    // Lifts the tile a little (the animator's "Highlight") and rings its body in gold, or not.
    void SetHighlight(bool enabled);
    // Triggers the sway 0.6 s from now (the timer ends with the view's object).
    void SwayDominoAnimation();
    // Puts the tile on its place: Base at (x, 0, z), the visible tile flying from the world
    // position `lastPosition` (from where it is, when none) to it over 0.5 s; even indices lie
    // across the track. Lays out the character path for the alignment.
    void SetPosition(float z, float x, int positionIndex, std::optional<glm::vec3> lastPosition = std::nullopt);
    // Places the character at `progress` (0..1) of the path over this tile.
    void PlacePlayer(engine::Transform& player, float progress);
    // A point of Path in world space.
    glm::vec3 PathPosition(glm::vec3 local) const;
    // Tips the tile over (only the first time).
    void OnWrongDomino();
    void RemoveFromPool();
    // The tile has flown from the pool into its gap: it leaves the pool's render layer for the
    // scene's and its pool slot goes.
    void Land();
    // Marks a wrong tile's ends that do not fit: their halves blink red once the tile has
    // landed, then stay red.
    void ShowMismatch(bool sideA, bool sideB);
    void Destroy() override;

    void OnDestroy() override;

    // A template may leave the body, the outline and the labels (MeshTransform, Ouline, _sideA,
    // _sideB and their components) to be built when the tile is first shown: a long track's far
    // tiles never pay for them. Until then the operations above keep what they set and
    // BuildVisual applies it once `build` has made the parts, which start with `materials`.
    void DeferVisual(std::function<void(DominoView&)> build, std::vector<std::shared_ptr<engine::Material>> materials);
    void BuildVisual();
    bool VisualPending() const { return static_cast<bool>(_buildVisual); }
    const std::vector<std::shared_ptr<engine::Material>>& PendingMaterials() const { return _pending.Materials; }

private:
    void BuildPath();

    struct PendingVisual {
        std::shared_ptr<engine::Mesh> Mesh;
        std::vector<std::shared_ptr<engine::Material>> Materials;
        std::optional<bool> Outline;
        std::optional<std::pair<int, int>> Dots;
        bool Turned = false;
        std::optional<bool> Highlight;
    };
    std::function<void(DominoView&)> _buildVisual;
    PendingVisual _pending;

    ViewServices _services;
    engine::rx::CompositeDisposable _timers;
    bool _tipped = false;
};

} // namespace ECS::Game::Views
