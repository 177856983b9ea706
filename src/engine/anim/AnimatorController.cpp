/*
 * Builds the description that animator state machines run from, refusing bad definitions as they
 * arrive. Names are looked up when something is added, so parameters must exist before the states
 * and conditions that use them, and states before their transitions. Each state and transition is
 * stored as given in its layer, while the indices found for it go into _speedParameters and
 * _transitions. Those two lists run parallel to _layers, and the runtime reads them instead of
 * comparing names in each update.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace engine::anim {

// Parameters are only appended, so an index handed out by FindParameter stays valid for the
// controller's life.
AnimatorController& AnimatorController::AddParameter(AnimatorParameterDesc parameter) {
    if (parameter.Name.empty()) throw std::invalid_argument("Animator parameter name must not be empty");
    if (FindParameter(parameter.Name) >= 0) throw std::invalid_argument("Animator parameter already defined");
    // A trigger starts unset, whatever default was passed in.
    if (parameter.Type == EParameterType::Trigger) parameter.Default = 0.0f;
    _parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    return AddParameter({std::move(name), EParameterType::Bool, initial ? 1.0f : 0.0f});
}

AnimatorController& AnimatorController::AddFloat(std::string name, float initial) {
    return AddParameter({std::move(name), EParameterType::Float, initial});
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), EParameterType::Trigger, 0.0f});
}

// The three lists grow together, so one layer index fits them all. Layer names are not checked for
// duplicates, since layers are addressed by index.
int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    _layers.push_back(AnimatorLayerDesc{.Name = std::move(name), .DefaultWeight = defaultWeight});
    _speedParameters.emplace_back();
    _transitions.emplace_back();
    return static_cast<int>(_layers.size()) - 1;
}

// All checks come before the first push_back, so a refused state leaves the controller unchanged.
AnimatorController& AnimatorController::AddState(int layer, AnimatorStateDesc state) {
    auto& target = MutableLayer(layer);
    if (state.Name.empty()) throw std::invalid_argument("Animator state name must not be empty");
    if (FindState(layer, state.Name) >= 0) throw std::invalid_argument("Animator state already defined");
    // The runtime divides by this length, so zero must not get in; the negated test stops NaN as
    // well.
    if (!(state.Length > 0.0f)) throw std::invalid_argument("Animator state length must be positive");
    // Stays -1 for a state without a speed parameter. It is stored even then, to keep one entry
    // per state.
    int speed = -1;
    if (!state.SpeedParameter.empty()) {
        speed = FindParameter(state.SpeedParameter);
        if (speed < 0 || _parameters[static_cast<size_t>(speed)].Type != EParameterType::Float)
            throw std::invalid_argument("Animator state speed parameter must be a float parameter");
    }
    target.States.push_back(std::move(state));
    _speedParameters[static_cast<size_t>(layer)].push_back(speed);
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(int layer, std::string_view state) {
    if (FindState(layer, state) < 0) throw std::invalid_argument("Animator default state is not defined");
    MutableLayer(layer).DefaultState = std::string(state);
    return *this;
}

// If accepts bools and triggers, IfNot accepts bools only, and the two comparisons accept floats
// only.
void AnimatorController::CheckCondition(const AnimatorCondition& condition) const {
    const int p = FindParameter(condition.Parameter);
    if (p < 0) throw std::invalid_argument("Animator condition names an unknown parameter");
    const EParameterType type = _parameters[static_cast<size_t>(p)].Type;
    bool fits = false;
    switch (condition.Mode) {
    case EConditionMode::If: fits = type != EParameterType::Float; break;
    case EConditionMode::IfNot: fits = type == EParameterType::Bool; break;
    case EConditionMode::Greater:
    case EConditionMode::Less: fits = type == EParameterType::Float; break;
    default: throw std::out_of_range("Unknown animator condition mode");
    }
    if (!fits) throw std::invalid_argument("Animator condition does not suit its parameter's type");
}

// Checks the whole transition before storing it twice: resolved to indices for the runtime, and as
// given in the layer's description.
AnimatorController& AnimatorController::AddTransition(int layer, AnimatorTransitionDesc transition) {
    auto& target = MutableLayer(layer);
    if (!transition.From.empty() && FindState(layer, transition.From) < 0)
        throw std::invalid_argument("Animator transition source state is not defined");
    if (FindState(layer, transition.To) < 0)
        throw std::invalid_argument("Animator transition target state is not defined");
    for (const auto& condition : transition.Conditions) CheckCondition(condition);
    // With neither a condition nor an exit time, the transition would be taken as soon as its
    // source state was entered.
    if (transition.Conditions.empty() && !transition.HasExitTime)
        throw std::invalid_argument("Animator transition needs a condition or an exit time");
    // An exit time alone is not enough for an any-state transition; it needs at least one
    // condition as well.
    if (transition.From.empty() && transition.Conditions.empty())
        throw std::invalid_argument("Animator any-state transition needs a condition");
    if (!(transition.Duration >= 0.0f)) throw std::invalid_argument("Animator transition duration must not be negative");
    if (transition.HasExitTime && !(transition.ExitTime >= 0.0f))
        throw std::invalid_argument("Animator transition exit time must not be negative");
    // From becomes -1 for an any-state transition. The other lookups cannot fail, because the
    // names were checked above.
    ResolvedTransition resolved{
        .From = transition.From.empty() ? -1 : FindState(layer, transition.From),
        .To = FindState(layer, transition.To),
        .Conditions = {},
        .HasExitTime = transition.HasExitTime,
        .ExitTime = transition.ExitTime,
        .Duration = transition.Duration,
        .CanTransitionToSelf = transition.CanTransitionToSelf,
    };
    for (const auto& condition : transition.Conditions)
        resolved.Conditions.push_back({FindParameter(condition.Parameter), condition.Mode, condition.Threshold});
    // Transitions keep the order in which they were added, and that order is their priority when
    // several hold at once.
    _transitions[static_cast<size_t>(layer)].push_back(std::move(resolved));
    target.Transitions.push_back(std::move(transition));
    return *this;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].Name == name) return static_cast<int>(i);
    return -1;
}

// A bad layer index throws from Layer, whereas an unknown state name answers -1.
int AnimatorController::FindState(int layer, std::string_view name) const {
    const auto& states = Layer(layer).States;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Answers -1 for a layer without states, which the runtime leaves idle.
int AnimatorController::DefaultStateIndex(int layer) const {
    const auto& desc = Layer(layer);
    if (desc.States.empty()) return -1;
    return desc.DefaultState.empty() ? 0 : FindState(layer, desc.DefaultState);
}

const AnimatorLayerDesc& AnimatorController::Layer(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) throw std::invalid_argument("Animator layer index out of range");
    return _layers[static_cast<size_t>(layer)];
}

// Casting const away is sound because this non-const method already has write access to the layer;
// it reuses the range check in Layer.
AnimatorLayerDesc& AnimatorController::MutableLayer(int layer) {
    return const_cast<AnimatorLayerDesc&>(Layer(layer));
}

// The whole message text is the key, so the same mistake with another parameter name is still
// logged. _reported is mutable because callers hold the controller as const.
bool AnimatorController::ReportOnce(const std::string& message) const {
    if (_reported.insert(message).second) Log::Error(message);
    return false;
}

} // namespace engine::anim
