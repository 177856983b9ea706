/*
 * Keeps an index into a list of option texts and moves it on arrow clicks and on left or right
 * moves. Both inputs end in Step, which changes the index, updates the text and then reports the
 * index. Setup has to supply options before the first step.
 */
#include "screens/Switcher/Switcher.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "quilvo/customselectables/CustomSelectable.h"

namespace Screens::Switcher {

void Switcher::Awake() {
    _selectable = GetGameObject().GetComponent<CustomSelectables::CustomSelectable>();
    // The Refs are what OnDestroy goes by: Get() gives null for a button that is already gone,
    // which the raw pointers cannot tell.
    _prev = engine::Ref<engine::ui::Button>(prevBtn);
    _next = engine::Ref<engine::ui::Button>(nextBtn);
    if (prevBtn) _prevListener = prevBtn->OnClick().AddListener([this] { PrevState(); });
    if (nextBtn) _nextListener = nextBtn->OnClick().AddListener([this] { NextState(); });
}

void Switcher::OnDestroy() {
    // The buttons may outlive this component.
    if (engine::ui::Button* button = _prev.Get()) button->OnClick().RemoveListener(_prevListener);
    if (engine::ui::Button* button = _next.Get()) button->OnClick().RemoveListener(_nextListener);
    _prevListener = _nextListener = 0;
}

void Switcher::Setup(std::vector<std::string> options, int defValue, std::function<void(int)> onChange) {
    // Checked before any assignment, so a refused call leaves the old options in place. An empty
    // list is refused for every defValue.
    if (defValue < 0 || defValue >= static_cast<int>(options.size()))
        throw std::out_of_range("[Switcher] defValue is not an index of the options: " + std::to_string(defValue));
    _curIndex = defValue;
    _options = std::move(options);
    _onChange = std::move(onChange);
    Show();
}

void Switcher::Show() {
    if (textState) textState->SetText(_options[static_cast<size_t>(_curIndex)]);
}

void Switcher::Step(int delta) {
    const int count = static_cast<int>(_options.size());
    if (count == 0) throw std::out_of_range("[Switcher] No options to step through");
    // Adding count keeps the remainder from being negative, as % keeps the sign in C++. With 3
    // options, index 0 and delta -1: -1 % 3 = -1, plus 3 is 2, the last option.
    _curIndex = ((_curIndex + delta) % count + count) % count;
    Show();
    if (_onChange) _onChange(_curIndex);
}

void Switcher::PrevState() { Step(-1); }
void Switcher::NextState() { Step(1); }

void Switcher::OnMove(engine::ui::AxisEventData& eventData) {
    switch (eventData.MoveDir) {
    case engine::ui::EMoveDirection::Right: NextState(); break;
    case engine::ui::EMoveDirection::Left: PrevState(); break;
    default: break;
    }
}

} // namespace Screens::Switcher
