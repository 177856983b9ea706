#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace CustomSelectables {

class CustomSelectable;
class CustomToggleGroup;

// The named actions that scene data may attach to widget events.
struct SelectableActions {
    std::unordered_map<std::string, std::function<void()>> Simple;
    std::unordered_map<std::string, std::function<void(bool)>> Bool;
    std::unordered_map<std::string, std::function<void(float)>> Float;
};

// Applies a widget's scene data, a JSON object. Every field is optional:
//   "interactable", "pointerEnterSelecting" (bools), "automaticNavigationDirection" (the flag
//   number, or a list of "Up", "Down", "Left", "Right"), the events "m_OnEnable", "m_OnDisable",
//   "m_OnSelect", "m_OnDeselect", "m_OnEnter", "m_OnExit" (lists of action names);
//   a button's "m_OnClick"; a toggle's "m_IsOn" and "m_OnValueChanged"; a slider's "m_MinValue",
//   "m_MaxValue", "m_WholeNumbers", "m_Value" (numbers, bools), "m_Direction" (0 to 3 or its
//   name) and "m_OnValueChanged".
// Each event field is also accepted under its former name (the same without "m_" and with a
// lower-case first letter: "onClick"). Malformed JSON, a field of the wrong type, both names of
// one field, or an unknown action throw std::invalid_argument naming the field; the widget is
// changed only when the whole object is valid.
void LoadSelectableData(CustomSelectable& widget, std::string_view json, const SelectableActions& actions = {});

// A toggle group's data: "m_AllowSwitchOff" (bool, former name "allowSwitchOff").
void LoadToggleGroupData(CustomToggleGroup& group, std::string_view json);

} // namespace CustomSelectables
