/*
 * Runs the layers of a shared, read-only controller for one animator. Parameter values are kept as
 * floats in _values, indexed like the controller's parameters, and _layers holds each layer's
 * current state, its time in passes and any running cross-fade. Setters write _values by name;
 * Update then moves the times on, finishes fades and looks for a transition whose conditions hold,
 * which Take carries out. Triggers stay set until a transition uses them, ResetTrigger clears them
 * or Rebind restores the defaults.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::anim {
namespace {

const char* TypeName(EParameterType type) {
    switch (type) {
    case EParameterType::Bool: return "bool";
    case EParameterType::Float: return "float";
    case EParameterType::Trigger: return "trigger";
    }
    throw std::out_of_range("Unknown animator parameter type");
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

} // namespace

// A null controller is replaced by an empty one, so the other methods need no null check; such a
// machine has no layers.
AnimatorStateMachine::AnimatorStateMachine(AnimatorControllerPtr controller)
    : _controller(controller ? std::move(controller) : std::make_shared<const AnimatorController>()) {
    Rebind();
}

// Both lists are rebuilt to the controller's sizes, which the unchecked indexing elsewhere relies
// on. Running fades and changed layer weights are dropped too.
void AnimatorStateMachine::Rebind() {
    const auto& parameters = _controller->Parameters();
    _values.assign(parameters.size(), 0.0f);
    for (size_t i = 0; i < parameters.size(); ++i) _values[i] = parameters[i].Default;
    const auto& layers = _controller->Layers();
    _layers.assign(layers.size(), LayerPlayback{});
    for (size_t i = 0; i < layers.size(); ++i) {
        _layers[i].State = _controller->DefaultStateIndex(static_cast<int>(i));
        _layers[i].Weight = layers[i].DefaultWeight;
    }
}

// Turns a name into an index into _values, or -1 after reporting an unknown name or a wrong type.
// Setters then do nothing, and getters answer false or 0.
int AnimatorStateMachine::Resolve(std::string_view name, EParameterType type, const char* use) const {
    const int index = _controller->FindParameter(name);
    if (index < 0)
        return _controller->ReportOnce(fmt::format("Animator parameter '{}' does not exist", name)), -1;
    const EParameterType actual = _controller->Parameters()[static_cast<size_t>(index)].Type;
    if (actual != type)
        return _controller->ReportOnce(fmt::format("Animator parameter '{}' is a {}, not a {} ({})", name,
                                                   TypeName(actual), TypeName(type), use)),
               -1;
    return index;
}

void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    if (int i = Resolve(name, EParameterType::Bool, "SetBool"); i >= 0) _values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    if (int i = Resolve(name, EParameterType::Float, "SetFloat"); i >= 0) _values[static_cast<size_t>(i)] = value;
}

void AnimatorStateMachine::SetTrigger(std::string_view name) {
    if (int i = Resolve(name, EParameterType::Trigger, "SetTrigger"); i >= 0) _values[static_cast<size_t>(i)] = 1.0f;
}

void AnimatorStateMachine::ResetTrigger(std::string_view name) {
    if (int i = Resolve(name, EParameterType::Trigger, "ResetTrigger"); i >= 0) _values[static_cast<size_t>(i)] = 0.0f;
}

bool AnimatorStateMachine::GetBool(std::string_view name) const {
    const int i = Resolve(name, EParameterType::Bool, "GetBool");
    return i >= 0 && _values[static_cast<size_t>(i)] != 0.0f;
}

float AnimatorStateMachine::GetFloat(std::string_view name) const {
    const int i = Resolve(name, EParameterType::Float, "GetFloat");
    return i >= 0 ? _values[static_cast<size_t>(i)] : 0.0f;
}

bool AnimatorStateMachine::IsTriggerSet(std::string_view name) const {
    const int i = Resolve(name, EParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && _values[static_cast<size_t>(i)] != 0.0f;
}

// Answers the new time in passes, not seconds. With Length 2, Speed 1.5 and a step of 0.5 s, the
// time grows by 0.5 * 1.5 / 2 = 0.375. Looping states are not wrapped here, so the whole part
// counts completed passes.
float AnimatorStateMachine::Advance(int layer, int state, float time, float deltaTime) const {
    const auto& desc = _controller->Layer(layer).States[static_cast<size_t>(state)];
    float speed = desc.Speed;
    const int speedParameter = _controller->SpeedParameters(layer)[static_cast<size_t>(state)];
    if (speedParameter >= 0) speed *= _values[static_cast<size_t>(speedParameter)];
    const float next = time + deltaTime * speed / desc.Length;
    // A negative speed runs the state backwards, but not past its start; a NaN result becomes 0 as
    // well.
    return next > 0.0f ? next : 0.0f;
}

bool AnimatorStateMachine::Holds(const AnimatorController::ResolvedTransition& transition,
                                 const LayerPlayback& playback) const {
    // Without this, an any-state transition whose bool stays true would restart its own target in
    // update after update.
    if (transition.From < 0 && !transition.CanTransitionToSelf && transition.To == playback.State) return false;
    // The time is not wrapped, so an exit time of 2.5 is reached half-way through the third pass.
    if (transition.HasExitTime && playback.Time < transition.ExitTime) return false;
    for (const auto& condition : transition.Conditions) {
        const float value = _values[static_cast<size_t>(condition.Parameter)];
        bool holds = false;
        switch (condition.Mode) {
        case EConditionMode::If: holds = value != 0.0f; break;
        case EConditionMode::IfNot: holds = value == 0.0f; break;
        case EConditionMode::Greater: holds = value > condition.Threshold; break;
        case EConditionMode::Less: holds = value < condition.Threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears each trigger the transition tested, so that one SetTrigger causes one transition. Layers
// share the values, so a trigger used by one layer is gone for the layers after it.
void AnimatorStateMachine::Take(const AnimatorController::ResolvedTransition& transition, LayerPlayback& playback) {
    for (const auto& condition : transition.Conditions)
        if (_controller->Parameters()[static_cast<size_t>(condition.Parameter)].Type == EParameterType::Trigger)
            _values[static_cast<size_t>(condition.Parameter)] = 0.0f;
    // A switch without a fade starts the target at time 0; it first moves in the next update.
    if (transition.Duration <= 0.0f) {
        playback.State = transition.To;
        playback.Time = 0.0f;
        return;
    }
    // State keeps naming the source during the fade. Next marks the fade as running, and both
    // states advance until it ends.
    playback.Next = transition.To;
    playback.NextTime = 0.0f;
    playback.Elapsed = 0.0f;
    playback.Duration = transition.Duration;
}

// Each layer takes at most one transition per update, so a chain of instant transitions needs one
// update per step.
void AnimatorStateMachine::Update(float deltaTime) {
    // Negative and NaN steps count as 0. Conditions are still tested then, so a frozen animator
    // can change state.
    if (!(deltaTime > 0.0f)) deltaTime = 0.0f;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        auto& playback = _layers[static_cast<size_t>(layer)];
        if (playback.State < 0) continue;
        playback.Time = Advance(layer, playback.State, playback.Time, deltaTime);
        if (playback.Next >= 0) {
            playback.NextTime = Advance(layer, playback.Next, playback.NextTime, deltaTime);
            playback.Elapsed += deltaTime;
            // While a fade runs, no other transition is looked for, so fades are not interrupted.
            // With Duration 0.25 and steps of 0.1 s, the third update completes it.
            if (playback.Elapsed < playback.Duration) continue;
            playback.State = playback.Next;
            // The target keeps the time it gathered during the fade. The layer then goes on to
            // look for its next transition in this same update.
            playback.Time = playback.NextTime;
            playback.Next = -1;
        }
        const auto& transitions = _controller->Transitions(layer);
        const AnimatorController::ResolvedTransition* chosen = nullptr;
        // Any-state transitions go first; those of the current state are tried only when none of
        // them holds. Within each group the first added wins.
        for (const auto& t : transitions)
            if (t.From < 0 && Holds(t, playback)) { chosen = &t; break; }
        if (!chosen)
            for (const auto& t : transitions)
                if (t.From == playback.State && Holds(t, playback)) { chosen = &t; break; }
        if (chosen) Take(*chosen, playback);
    }
}

// The readers of a layer go through this range check, so a bad index throws instead of reading
// past the list.
const AnimatorStateMachine::LayerPlayback& AnimatorStateMachine::Playback(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw std::invalid_argument("Animator layer index out of range");
    return _layers[static_cast<size_t>(layer)];
}

// A negative state gives an empty info: a layer without states, or NextStateInfo when no fade
// runs.
AnimatorStateInfo AnimatorStateMachine::Info(int layer, int state, float time) const {
    if (state < 0) return {};
    const auto& desc = _controller->Layer(layer).States[static_cast<size_t>(state)];
    return {desc.Name, time, desc.Length, desc.Loop};
}

const std::string& AnimatorStateMachine::CurrentStateName(int layer) const {
    const auto& playback = Playback(layer);
    if (playback.State < 0) return EmptyName();
    return _controller->Layer(layer).States[static_cast<size_t>(playback.State)].Name;
}

float AnimatorStateMachine::NormalizedTime(int layer) const { return Playback(layer).Time; }

AnimatorStateInfo AnimatorStateMachine::CurrentStateInfo(int layer) const {
    const auto& playback = Playback(layer);
    return Info(layer, playback.State, playback.Time);
}

bool AnimatorStateMachine::IsInTransition(int layer) const { return Playback(layer).Next >= 0; }

AnimatorStateInfo AnimatorStateMachine::NextStateInfo(int layer) const {
    const auto& playback = Playback(layer);
    return Info(layer, playback.Next, playback.NextTime);
}

// Answers 0 when no fade runs. Otherwise Duration is above 0, since Take starts a fade only then,
// so the division is sound.
float AnimatorStateMachine::TransitionProgress(int layer) const {
    const auto& playback = Playback(layer);
    if (playback.Next < 0) return 0.0f;
    const float progress = playback.Elapsed / playback.Duration;
    return progress < 1.0f ? progress : 1.0f;
}

float AnimatorStateMachine::LayerWeight(int layer) const { return Playback(layer).Weight; }

void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
    // Called only for its range check, which throws on a bad layer index before the write.
    Playback(layer);
    _layers[static_cast<size_t>(layer)].Weight = weight;
}

} // namespace engine::anim
