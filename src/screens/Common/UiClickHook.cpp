/*
 * Turns a click on any of four widget types into a plain callback. SubscribeClick finds the
 * widget's type by casting, and Listen adds the listener to the matching event and returns a
 * disposable that removes it. A null result means that nothing was subscribed.
 */
#include "screens/Common/UiClickHook.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomToggle.h"

namespace Screens::Common {

namespace {

// Adds `listener` to the event `events(widget)` and answers its removal.
template <class TWidget, class TEvents, class TListener>
engine::rx::DisposablePtr Listen(TWidget& widget, TEvents events, TListener listener) {
    const int id = events(widget).AddListener(std::move(listener));
    // The accessor is captured instead of the event itself, so the event is looked up again on the
    // widget only once the Ref shows that it still exists.
    return engine::rx::Disposable::Create([ref = engine::Ref<TWidget>(&widget), events, id] {
        if (TWidget* alive = ref.Get()) events(*alive).RemoveListener(id);
    });
}

} // namespace

engine::rx::DisposablePtr UiClickHook::SubscribeClick(engine::Component& control, std::function<void()> onClick) {
    if (!onClick) return nullptr;
    if (auto* button = dynamic_cast<engine::ui::Button*>(&control))
        return Listen(*button, [](engine::ui::Button& b) -> auto& { return b.OnClick(); }, onClick);
    if (auto* button = dynamic_cast<CustomSelectables::CustomButton*>(&control))
        return Listen(*button, [](CustomSelectables::CustomButton& b) -> auto& { return b.onClick(); }, onClick);
    // A toggle's event passes its new value; the wrapper drops it, so switching on and switching
    // off both count as one click.
    if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(&control))
        return Listen(*toggle, [](engine::ui::Toggle& t) -> auto& { return t.OnValueChanged(); },
                      [onClick](bool) { onClick(); });
    if (auto* toggle = dynamic_cast<CustomSelectables::CustomToggle*>(&control))
        return Listen(*toggle, [](CustomSelectables::CustomToggle& t) -> auto& { return t.onValueChanged(); },
                      [onClick](bool) { onClick(); });
    return nullptr;
}

} // namespace Screens::Common
