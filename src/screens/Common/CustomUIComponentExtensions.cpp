/*
 * Adapts widget event lists to rx streams. One template holds a reference to the widget, a
 * function that picks its event and an optional step that emits the current value; the two public
 * functions only fill in these parts. Each Subscribe adds its own listener to the widget and
 * returns a disposable that removes it.
 */
#include "screens/Common/CustomUIComponentExtensions.h"

#include <functional>

#include "engine/core/Ref.h"
#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomToggle.h"

namespace Screens::Common::CustomUIComponentExtensions {

namespace {

// A stream over a widget's event list. `emitCurrent` delivers a value at subscription.
template <class TWidget, class T, class... Args>
class WidgetEventObservable final : public engine::rx::IObservable<T> {
public:
    using Events = engine::ui::UiEvent<Args...>& (*)(TWidget&);
    using Current = std::function<void(TWidget&, const std::function<void(const T&)>&)>;

    WidgetEventObservable(TWidget& widget, Events events, Current emitCurrent)
        : _widget(&widget), _events(events), _emitCurrent(std::move(emitCurrent)) {}

    engine::rx::DisposablePtr Subscribe(std::function<void(const T&)> onNext) override {
        TWidget* widget = _widget.Get();
        // A widget that is already gone gives an empty subscription, and onNext is not called.
        if (!widget) return engine::rx::Disposable::Empty();
        int id = 0;
        // An event without arguments has nothing to pass on, so a default T (Unit for clicks) is
        // sent.
        if constexpr (sizeof...(Args) == 0) {
            id = _events(*widget).AddListener([onNext] { onNext(T{}); });
        } else {
            id = _events(*widget).AddListener([onNext](Args... value) { onNext(value...); });
        }
        // Runs before Subscribe returns, so onNext must be ready to be called at once.
        if (_emitCurrent) _emitCurrent(*widget, onNext);
        // Captures copies and not `this`, so disposing works after the stream object is dropped.
        return engine::rx::Disposable::Create([ref = _widget, events = _events, id] {
            if (TWidget* alive = ref.Get()) events(*alive).RemoveListener(id);
        });
    }

private:
    engine::Ref<TWidget> _widget;
    Events _events;
    Current _emitCurrent;
};

} // namespace

std::shared_ptr<engine::rx::IObservable<engine::rx::Unit>> OnClickAsObservable(CustomSelectables::CustomButton& button) {
    using Stream = WidgetEventObservable<CustomSelectables::CustomButton, engine::rx::Unit>;
    return std::make_shared<Stream>(
        button, [](CustomSelectables::CustomButton& b) -> engine::ui::UiEvent<>& { return b.onClick(); }, nullptr);
}

std::shared_ptr<engine::rx::IObservable<bool>> OnValueChangedAsObservable(CustomSelectables::CustomToggle& toggle) {
    using Stream = WidgetEventObservable<CustomSelectables::CustomToggle, bool, bool>;
    return std::make_shared<Stream>(
        toggle, [](CustomSelectables::CustomToggle& t) -> engine::ui::UiEvent<bool>& { return t.onValueChanged(); },
        [](CustomSelectables::CustomToggle& t, const std::function<void(const bool&)>& onNext) { onNext(t.IsOn()); });
}

} // namespace Screens::Common::CustomUIComponentExtensions
