#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

enum class EParameterType { Bool, Float, Trigger };

// How a condition reads its parameter: If holds for a true bool or a set trigger, IfNot for a
// false bool; Greater and Less compare a float with the threshold (strictly).
enum class EConditionMode { If, IfNot, Greater, Less };

struct AnimatorParameterDesc {
    std::string Name{};
    EParameterType Type = EParameterType::Bool;
    // Initial value: bools and triggers read it as "non-zero is true/set".
    float Default = 0.0f;
};

struct AnimatorCondition {
    std::string Parameter{};
    EConditionMode Mode = EConditionMode::If;
    float Threshold = 0.0f;

    static AnimatorCondition If(std::string parameter) { return {std::move(parameter), EConditionMode::If}; }
    static AnimatorCondition IfNot(std::string parameter) { return {std::move(parameter), EConditionMode::IfNot}; }
    static AnimatorCondition Greater(std::string parameter, float threshold) {
        return {std::move(parameter), EConditionMode::Greater, threshold};
    }
    static AnimatorCondition Less(std::string parameter, float threshold) {
        return {std::move(parameter), EConditionMode::Less, threshold};
    }
};

struct AnimatorStateDesc {
    std::string Name{};
    // Seconds of one pass through the state at speed 1; normalised time 1 is one pass.
    float Length = 1.0f;
    float Speed = 1.0f;
    // A float parameter multiplying Speed (empty: none).
    std::string SpeedParameter{};
    // Looping states repeat; the others hold their last pose past normalised time 1.
    bool Loop = true;
};

struct AnimatorTransitionDesc {
    // Source state; empty means any state of the layer (checked before the current state's own).
    std::string From{};
    std::string To{};
    // All must hold. Triggers among them are consumed when the transition is taken.
    std::vector<AnimatorCondition> Conditions{};
    // With an exit time, the transition also waits until the source state's normalised time
    // (counting passes: 2.5 is half-way through the third) reaches ExitTime.
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Seconds of the cross-fade; 0 switches at once.
    float Duration = 0.0f;
    // For any-state transitions: whether one may restart the state it leads to.
    bool CanTransitionToSelf = false;
};

struct AnimatorLayerDesc {
    std::string Name{};
    float DefaultWeight = 1.0f;
    std::vector<AnimatorStateDesc> States{};
    // The state the layer starts in; empty means the first state.
    std::string DefaultState{};
    std::vector<AnimatorTransitionDesc> Transitions{};
};

// The description of an animator: its parameters and layers of states and transitions, built
// in code once per object template and shared (read-only) by every Animator made from it.
// Definitions are checked as they are added: a duplicate name, a transition naming an unknown
// state or parameter, a condition that does not suit its parameter's type, or a transition that
// could never wait (no condition and no exit time) throws std::invalid_argument.
class AnimatorController {
public:
    AnimatorController& AddParameter(AnimatorParameterDesc parameter);
    AnimatorController& AddBool(std::string name, bool initial = false);
    AnimatorController& AddFloat(std::string name, float initial = 0.0f);
    AnimatorController& AddTrigger(std::string name);

    // Answers the new layer's index. States come first, then transitions (see AddTransition).
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    AnimatorController& AddState(int layer, AnimatorStateDesc state);
    AnimatorController& SetDefaultState(int layer, std::string_view state);
    AnimatorController& AddTransition(int layer, AnimatorTransitionDesc transition);

    // Index of the parameter, or -1.
    int FindParameter(std::string_view name) const;
    // Index of the state in its layer, or -1.
    int FindState(int layer, std::string_view name) const;
    int DefaultStateIndex(int layer) const;

    const std::vector<AnimatorParameterDesc>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayerDesc>& Layers() const { return _layers; }
    const AnimatorLayerDesc& Layer(int layer) const;

    // The definitions with names resolved to indices, for the runtime.
    struct ResolvedCondition {
        int Parameter;
        EConditionMode Mode;
        float Threshold;
    };
    struct ResolvedTransition {
        int From; // -1: any state
        int To;
        std::vector<ResolvedCondition> Conditions;
        bool HasExitTime;
        float ExitTime;
        float Duration;
        bool CanTransitionToSelf;
    };
    // Per state of a layer: the index of its speed parameter, or -1.
    const std::vector<int>& SpeedParameters(int layer) const { return _speedParameters.at(static_cast<size_t>(layer)); }
    const std::vector<ResolvedTransition>& Transitions(int layer) const { return _transitions.at(static_cast<size_t>(layer)); }

    // Reports a misuse of this controller's parameters once per message, so a view calling a
    // wrong name every frame does not flood the log. Answers false (the caller ignores the call).
    bool ReportOnce(const std::string& message) const;

private:
    AnimatorLayerDesc& MutableLayer(int layer);
    void CheckCondition(const AnimatorCondition& condition) const;

    std::vector<AnimatorParameterDesc> _parameters;
    std::vector<AnimatorLayerDesc> _layers;
    std::vector<std::vector<int>> _speedParameters;
    std::vector<std::vector<ResolvedTransition>> _transitions;
    mutable std::set<std::string> _reported;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace engine::anim
