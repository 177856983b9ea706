#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace CustomSelectables {
class CustomSelectable;
}

namespace Screens::Switcher {

// A left/right option picker for menus, on an object that carries a custom selectable: left
// and right moves while it is selected, and its two arrow buttons, step through the options
// (wrapping at both ends), show the option and report its index. Up and down moves are left to
// the selectable's navigation.
class Switcher final : public engine::Behaviour, public engine::ui::IMoveHandler {
public:
    engine::ui::Text* textState = nullptr;
    engine::ui::Button* prevBtn = nullptr;
    engine::ui::Button* nextBtn = nullptr;

    // The custom selectable of this object (found on Awake).
    CustomSelectables::CustomSelectable* MainSelectable() const { return _selectable; }

    // Shows options[defValue] without reporting it. Throws std::out_of_range when defValue is
    // not an index of options; nothing changes then.
    void Setup(std::vector<std::string> options, int defValue, std::function<void(int)> onChange);
    // Throw std::out_of_range without options.
    void PrevState();
    void NextState();
    int CurrentIndex() const { return _curIndex; }

    void OnMove(engine::ui::AxisEventData& eventData) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();
    void Step(int delta);

    CustomSelectables::CustomSelectable* _selectable = nullptr;
    int _curIndex = 0;
    std::vector<std::string> _options;
    std::function<void(int)> _onChange;
    engine::Ref<engine::ui::Button> _prev;
    engine::Ref<engine::ui::Button> _next;
    int _prevListener = 0;
    int _nextListener = 0;
};

} // namespace Screens::Switcher
