#pragma once
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Behaviour.h"

namespace engine::anim {

// Plays an AnimatorController on its object: parameters set by name, the state machine advanced
// in every Update by the scene's scaled frame time (times Speed). Nothing is drawn or posed here:
// renderers and views read the current state, its normalised time and the parameters to pose
// their models. See AnimatorStateMachine for the rules of parameters and transitions.
// Disabling the animator pauses it and keeps its state; parameters can be set meanwhile.
class Animator : public Behaviour {
public:
    explicit Animator(AnimatorControllerPtr controller = nullptr) : _machine(std::move(controller)) {}

    // Replaces the controller and starts it from its defaults.
    void SetController(AnimatorControllerPtr controller) { _machine = AnimatorStateMachine(std::move(controller)); }
    const AnimatorController& Controller() const { return _machine.Controller(); }

    void SetBool(std::string_view name, bool value) { _machine.SetBool(name, value); }
    void SetFloat(std::string_view name, float value) { _machine.SetFloat(name, value); }
    void SetTrigger(std::string_view name) { _machine.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { _machine.ResetTrigger(name); }
    bool GetBool(std::string_view name) const { return _machine.GetBool(name); }
    float GetFloat(std::string_view name) const { return _machine.GetFloat(name); }
    bool IsTriggerSet(std::string_view name) const { return _machine.IsTriggerSet(name); }

    int LayerCount() const { return _machine.LayerCount(); }
    const std::string& CurrentStateName(int layer = 0) const { return _machine.CurrentStateName(layer); }
    float NormalizedTime(int layer = 0) const { return _machine.NormalizedTime(layer); }
    AnimatorStateInfo CurrentStateInfo(int layer = 0) const { return _machine.CurrentStateInfo(layer); }
    bool IsInTransition(int layer = 0) const { return _machine.IsInTransition(layer); }
    AnimatorStateInfo NextStateInfo(int layer = 0) const { return _machine.NextStateInfo(layer); }
    float TransitionProgress(int layer = 0) const { return _machine.TransitionProgress(layer); }
    float LayerWeight(int layer) const { return _machine.LayerWeight(layer); }
    void SetLayerWeight(int layer, float weight) { _machine.SetLayerWeight(layer, weight); }

    // Multiplies every state's speed; 0 freezes the animator.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Parameters back to their defaults, layers to their default states.
    void Rebind() { _machine.Rebind(); }
    // Advances by `deltaTime` seconds now (Update does this with the frame time).
    void Advance(float deltaTime) { _machine.Update(deltaTime * _speed); }

    void Update() override;

private:
    AnimatorStateMachine _machine;
    float _speed = 1.0f;
};

} // namespace engine::anim
