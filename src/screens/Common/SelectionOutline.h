#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneManager;
}

namespace Screens::Common {

// Shows which widget has the keyboard and gamepad focus: a gold ring, softly pulsing, around the
// event system's selection (any widget with a rectangle), drawn behind the widget's own faces so
// that it reads as an outline. It follows the selection every frame, on every screen; the ring
// is a child of the selected object, so it hides with it. The pulse runs on unscaled time and
// goes on while the game is paused.
class SelectionOutline final : public engine::Behaviour {
public:
    static constexpr float Gap = 14.0f;

    void Update() override;
    void OnDestroy() override;

    // The ring now shown, or null.
    engine::GameObject* Ring() const { return _ring.Get(); }

private:
    void Follow(engine::GameObject* selected);

    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _ring;
};

// Makes the outline's object in the kept scene of `scenes` (it lives for the whole run).
SelectionOutline& MakeSelectionOutline(engine::SceneManager& scenes);

} // namespace Screens::Common
