#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class TextLabel;
class Transform;
} // namespace engine

namespace ECS::Game::Views {

// The numbers an empty place needs, shown inside its outline: at the end toward the walker the
// number the tile before it ends with (a tile's side A must match it), at the far end the
// number the tile after it starts with (side B). Labels face the camera; each has a dark
// shadow copy behind it. A value of -1 (that end takes anything) hides its label.
class GapHintView final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Target;
    engine::Transform* Pivot = nullptr;
    engine::TextLabel* NeedA = nullptr; // at the half at -z of the pivot
    engine::TextLabel* NeedB = nullptr; // at +z
    engine::TextLabel* ShadowA = nullptr;
    engine::TextLabel* ShadowB = nullptr;
    float HalfOffset = 0.4f; // pivot-local z of a half's centre
    float Surface = 0.05f;   // pivot-local height of the labels
    float Lift = 0.3f;       // toward the camera

    void Show(int needA, int needB);
    int ShownA() const { return _a; }
    int ShownB() const { return _b; }
    void Update() override;

private:
    void Place(engine::TextLabel* label, engine::TextLabel* shadow, float halfZ);

    int _a = -1, _b = -1;
};

} // namespace ECS::Game::Views
