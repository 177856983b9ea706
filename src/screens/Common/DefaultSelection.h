#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Selectable;
}

namespace Screens::Common {

// Keeps a card or pop-up playable from the keyboard and a gamepad: when its object becomes
// active, its default widget is made the event system's selection (so it shows focused and Enter
// presses it); and when a navigation key comes while nothing active is selected (a click on the
// backdrop cleared the selection), the default widget is selected again. The keys are those of
// the event system of the object's scenes.
class DefaultSelection final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Selectable> Default;

    void OnEnable() override;
    void Update() override;

private:
    void SelectDefault();

    bool _pending = false;
};

// Puts a DefaultSelection on `root` with `widget` as its default; it selects from the next time
// `root` becomes active.
DefaultSelection& AddDefaultSelection(engine::GameObject& root, engine::ui::Selectable& widget);

} // namespace Screens::Common
