/*
 * Turns JSON text into settings and listeners on a widget or a toggle group. Each field is looked
 * up, checked and converted at once, and for a widget the result is kept in a queue of steps. The
 * steps run in queue order only after the last field has passed, so a bad field throws before the
 * widget is touched. Fields that do not belong to the widget's type are not looked at.
 */
#include "quilvo/customselectables/SelectableData.h"

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomSlider.h"
#include "quilvo/customselectables/CustomToggle.h"
#include "quilvo/customselectables/CustomToggleGroup.h"

namespace CustomSelectables {

namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw std::invalid_argument("[SelectableData] " + field + ": " + what);
}

json Parse(std::string_view text) {
    // Parsing without exceptions yields a discarded value on bad syntax, so this failure too is
    // reported through Fail.
    json data = json::parse(text, nullptr, false);
    if (data.is_discarded()) Fail("(document)", "not valid JSON");
    if (!data.is_object()) Fail("(document)", "not a JSON object");
    return data;
}

// The field under its current name or its former one; null when absent.
const json* Field(const json& data, const std::string& name, const std::string& former = {}) {
    // A field holding JSON null counts as present and then fails its type check. The returned
    // pointer refers into data, which must outlive it.
    const bool current = data.contains(name);
    const bool old = !former.empty() && data.contains(former);
    if (current && old) Fail(name, "given also under its former name " + former);
    if (current) return &data.at(name);
    if (old) return &data.at(former);
    return nullptr;
}

// Drops the first two characters and lowers the next: "m_OnEnable" gives "onEnable". The name must
// be at least three characters long.
std::string FormerName(const std::string& name) {
    std::string former = name.substr(2);
    former[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(former[0])));
    return former;
}

// Strict: 1 or "true" is not accepted as a boolean.
bool Bool(const json& value, const std::string& field) {
    if (!value.is_boolean()) Fail(field, "expects true or false");
    return value.get<bool>();
}

float Number(const json& value, const std::string& field) {
    // Integers pass as well as fractions, so 3 is read as 3.0.
    if (!value.is_number()) Fail(field, "expects a number");
    return value.get<float>();
}

// Looks each name up in the table and returns the functions in the order listed; a name given
// twice is returned twice, and an empty list returns none.
template <class F>
std::vector<F> Actions(const json& value, const std::string& field, const std::unordered_map<std::string, F>& table) {
    if (!value.is_array()) Fail(field, "expects a list of action names");
    std::vector<F> found;
    for (const json& name : value) {
        if (!name.is_string()) Fail(field, "expects a list of action names");
        auto it = table.find(name.get<std::string>());
        if (it == table.end()) Fail(field, "unknown action " + name.get<std::string>());
        found.push_back(it->second);
    }
    return found;
}

Direction Directions(const json& value, const std::string& field) {
    if (value.is_number_integer()) {
        const int flags = value.get<int>();
        // Only the four known bits may be set: 6 means Up and Down, while 1 or 32 is refused.
        if (flags & ~(2 | 4 | 8 | 16)) Fail(field, "holds an unknown direction flag");
        return Direction(flags);
    }
    // A number written with a fraction, such as 2.0, is not an integer to the parser and ends up
    // here as an error.
    if (!value.is_array()) Fail(field, "expects a flag number or a list of directions");
    Direction set = Direction::None;
    for (const json& name : value) {
        const std::string text = name.is_string() ? name.get<std::string>() : "";
        if (text == "Up") set = set | Direction::Up;
        else if (text == "Down") set = set | Direction::Down;
        else if (text == "Left") set = set | Direction::Left;
        else if (text == "Right") set = set | Direction::Right;
        else Fail(field, "unknown direction " + name.dump());
    }
    return set;
}

DirectionSlider SliderDirection(const json& value, const std::string& field) {
    // The order must match the values of DirectionSlider, because the index is cast straight to
    // it: "BottomToTop" is found at 2.
    static const char* names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
    if (value.is_number_integer()) {
        const int n = value.get<int>();
        if (n < 0 || n > 3) Fail(field, "expects 0 to 3");
        return DirectionSlider(n);
    }
    for (int i = 0; i < 4; ++i)
        if (value.is_string() && value.get<std::string>() == names[i]) return DirectionSlider(i);
    Fail(field, "unknown direction " + value.dump());
}

template <class E, class F>
void AddAll(E& event, const std::vector<F>& listeners) {
    for (const F& listener : listeners) event.AddListener(listener);
}
} // namespace

// Adds listeners to those already on the widget rather than replacing them, so loading the same
// data twice attaches the actions twice.
void LoadSelectableData(CustomSelectable& widget, std::string_view text, const SelectableActions& actions) {
    const json data = Parse(text);
    // Everything is read and checked first; the widget changes only afterwards.
    std::vector<std::function<void()>> apply;

    // The capture converts the value while the step is being built, so a wrong type throws here
    // and not when the steps run. The step holds the converted copy.
    if (const json* v = Field(data, "interactable")) apply.push_back([&widget, on = Bool(*v, "interactable")] { widget.SetInteractable(on); });
    if (const json* v = Field(data, "pointerEnterSelecting"))
        apply.push_back([&widget, on = Bool(*v, "pointerEnterSelecting")] { widget.PointerEnterSelecting = on; });
    if (const json* v = Field(data, "automaticNavigationDirection"))
        apply.push_back([&widget, set = Directions(*v, "automaticNavigationDirection")] { widget.AutomaticNavigationDirection = set; });

    // Pairs each field name with the accessor of its event, so that one loop can handle all six.
    const std::pair<const char*, SimpleEvent& (CustomSelectable::*)()> events[] = {
        {"m_OnEnable", &CustomSelectable::onEnable}, {"m_OnDisable", &CustomSelectable::onDisable},
        {"m_OnSelect", &CustomSelectable::onSelect}, {"m_OnDeselect", &CustomSelectable::onDeselect},
        {"m_OnEnter", &CustomSelectable::onEnter},   {"m_OnExit", &CustomSelectable::onExit},
    };
    for (const auto& [name, event] : events)
        if (const json* v = Field(data, name, FormerName(name)))
            apply.push_back([&widget, event, found = Actions(*v, name, actions.Simple)] { AddAll((widget.*event)(), found); });

    // The casts pick the fields for the widget's actual type; a plain selectable takes only the
    // common ones above.
    if (auto* button = dynamic_cast<CustomButton*>(&widget)) {
        if (const json* v = Field(data, "m_OnClick", "onClick"))
            apply.push_back([button, found = Actions(*v, "m_OnClick", actions.Simple)] { AddAll(button->onClick(), found); });
    }
    if (auto* toggle = dynamic_cast<CustomToggle*>(&widget)) {
        // Set silently, and queued before the listeners below are attached. In an active group,
        // switching on still switches the others off, also silently.
        if (const json* v = Field(data, "m_IsOn", "isOn"))
            apply.push_back([toggle, on = Bool(*v, "m_IsOn")] { toggle->SetIsOnWithoutNotify(on); });
        if (const json* v = Field(data, "m_OnValueChanged", "onValueChanged"))
            apply.push_back([toggle, found = Actions(*v, "m_OnValueChanged", actions.Bool)] { AddAll(toggle->onValueChanged(), found); });
    }
    if (auto* slider = dynamic_cast<CustomSlider*>(&widget)) {
        // Range first, then the value, so the value is clamped to the new range.
        if (const json* v = Field(data, "m_Direction", "direction"))
            apply.push_back([slider, d = SliderDirection(*v, "m_Direction")] { slider->SetDirection(d); });
        if (const json* v = Field(data, "m_MinValue", "minValue"))
            apply.push_back([slider, n = Number(*v, "m_MinValue")] { slider->SetMinValue(n); });
        if (const json* v = Field(data, "m_MaxValue", "maxValue"))
            apply.push_back([slider, n = Number(*v, "m_MaxValue")] { slider->SetMaxValue(n); });
        if (const json* v = Field(data, "m_WholeNumbers", "wholeNumbers"))
            apply.push_back([slider, on = Bool(*v, "m_WholeNumbers")] { slider->SetWholeNumbers(on); });
        // With a new maximum of 10, a value of 8 survives; applied while the maximum was still 1,
        // it would have been cut to 1.
        if (const json* v = Field(data, "m_Value", "value"))
            apply.push_back([slider, n = Number(*v, "m_Value")] { slider->SetValueWithoutNotify(n); });
        // Attached last, so the range and rounding steps above, which may notify, do not reach the
        // listeners named in this data.
        if (const json* v = Field(data, "m_OnValueChanged", "onValueChanged"))
            apply.push_back([slider, found = Actions(*v, "m_OnValueChanged", actions.Float)] { AddAll(slider->onValueChanged(), found); });
    }
    // The first point at which the widget changes; the order of the steps is the order in which
    // they were queued above.
    for (auto& step : apply) step();
}

// Sets only the flag, and leaves it alone when the field is absent; the toggles are not switched
// here.
void LoadToggleGroupData(CustomToggleGroup& group, std::string_view text) {
    const json data = Parse(text);
    if (const json* v = Field(data, "m_AllowSwitchOff", "allowSwitchOff")) group.SetAllowSwitchOff(Bool(*v, "m_AllowSwitchOff"));
}

} // namespace CustomSelectables
