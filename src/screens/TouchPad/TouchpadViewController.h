#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/ecs/World.h"
#include "kelvutils/Ui/IUiInitializable.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/TouchPad/ITouchpadViewController.h"
#include "screens/TouchPad/TouchpadInput.h"
#include "screens/TouchPad/TouchpadView.h"

namespace Screens::TouchPad {

// The HUD's touch pad: registers its handlers with the view when the game initializer sets it
// up, and writes the pointer events into the ECS world (see TouchpadInput). Disarmed until
// SetActive(true).
class TouchpadViewController final : public Quilvo::Abstracts::UiController<TouchpadView>,
                                     public KelvUtils::Ui::IUiInitializable,
                                     public ITouchpadViewController,
                                     public engine::di::ITickable {
public:
    using Inject = engine::di::Args<TouchpadView&, engine::ecs::World&>;
    using Interfaces = engine::di::Interfaces<KelvUtils::Ui::IUiInitializable, ITouchpadViewController, engine::di::ITickable>;

    TouchpadViewController(TouchpadView& view, engine::ecs::World& world) : UiController(view), _input(world) {}

    void Initialize() override {
        View.SetDragAction([this](const TouchpadEvent& e) { _input.OnDrag(e); });
        View.SetPointerDownAction([this](const TouchpadEvent& e) { _input.OnPointerDown(e); });
        View.SetPointerUpAction([this](const TouchpadEvent& e) { _input.OnPointerUp(e); });
    }
    void Tick() override {}
    void SetActive(bool value) override { _input.SetActive(value); }
    bool IsArmed() const { return _input.IsActive(); }

private:
    TouchpadInput _input;
};

} // namespace Screens::TouchPad
