#pragma once
#include "engine/anim/AnimatorController.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

// What a layer plays: a state's name, its normalised time (passes through the state: 0 at
// entry, 1 after one Length at speed 1, 2.5 half-way through the third pass of a loop; a state
// that does not loop keeps counting past 1 while holding its last pose), and its length.
struct AnimatorStateInfo {
    std::string Name;
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    bool Loop = true;
};

// One instance's playback of an AnimatorController: its parameter values and, per layer, the
// current state, the state being faded to and the fade's progress. The Animator component
// wraps one; it is a plain object so that it can run without a scene.
//
// Parameters are addressed by name. An unknown name, or a call that does not suit the
// parameter's type, is ignored and logged as an error once per controller and message.
// Update(dt), per layer: times advance; a running transition completes once its duration has
// elapsed; then, if none runs, the any-state transitions and then the current state's own are
// tried in the order they were defined, and the first whose conditions hold (and whose exit
// time is reached) is taken, consuming the triggers it tests. One transition per layer per
// update. A trigger no transition uses stays set until used or reset.
class AnimatorStateMachine {
public:
    // A null controller behaves as one with no parameters and no layers.
    explicit AnimatorStateMachine(AnimatorControllerPtr controller = nullptr);

    const AnimatorController& Controller() const { return *_controller; }

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Unknown names answer false or 0 (and are reported like the setters).
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    void Update(float deltaTime);
    // Back to the controller's defaults: parameter values, default states at time 0, weights.
    void Rebind();

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // Layer queries throw std::invalid_argument for a layer index out of range. During a
    // transition the current state is still the source; Next answers the destination.
    const std::string& CurrentStateName(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    AnimatorStateInfo CurrentStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Empty Name when no transition runs.
    AnimatorStateInfo NextStateInfo(int layer = 0) const;
    // 0 … 1 through the running transition's fade; 0 when none runs.
    float TransitionProgress(int layer = 0) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

private:
    struct LayerPlayback {
        int State = -1;
        float Time = 0.0f;
        int Next = -1;
        float NextTime = 0.0f;
        float Elapsed = 0.0f;
        float Duration = 0.0f;
        float Weight = 1.0f;
    };

    int Resolve(std::string_view name, EParameterType type, const char* use) const;
    const LayerPlayback& Playback(int layer) const;
    float Advance(int layer, int state, float time, float deltaTime) const;
    bool Holds(const AnimatorController::ResolvedTransition& transition, const LayerPlayback& playback) const;
    void Take(const AnimatorController::ResolvedTransition& transition, LayerPlayback& playback);
    AnimatorStateInfo Info(int layer, int state, float time) const;

    AnimatorControllerPtr _controller;
    std::vector<float> _values;
    std::vector<LayerPlayback> _layers;
};

} // namespace engine::anim
