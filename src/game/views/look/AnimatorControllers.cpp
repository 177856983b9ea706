/*
 * Builds the state machines for the character, the tile and the chest. Each function fills its
 * controller on the first call, declaring parameters, then states, then the transitions that refer
 * to both by name, and returns the same shared object afterwards. The names are the contract with
 * the code that sets the parameters, so a rename has to be made on both sides.
 */
#include "game/views/look/AnimatorControllers.h"

#include <memory>

namespace ECS::Game::Views::Look {

using engine::anim::AnimatorCondition;
using engine::anim::AnimatorController;
using engine::anim::AnimatorStateDesc;
using engine::anim::AnimatorTransitionDesc;

engine::anim::AnimatorControllerPtr CharacterController() {
    // A function-local static is initialised once, even with concurrent first calls, so characters
    // share one description.
    static const engine::anim::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("IsRun").AddBool("IsSneak").AddBool("IsWalk");
        for (const char* trigger : {"OnAttack", "OnHit", "OnDance", "OnDeath", "Restart", "OnFear", "OnFall"}) c->AddTrigger(trigger);
        for (const char* blend : {"Blend_Death_Index", "Blend_Run_Index", "Blend_Attack_Index", "Blend_Hit_Index",
                                  "Blend_Dance_Index", "Blend_Idle_Index", "Blend_Fear_Index", "Blend_Fall_Index"})
            c->AddFloat(blend);
        // Speeds default to 1 so that Walk and Death play at normal rate before a view writes
        // them.
        c->AddFloat("Walk_Speed", 1.0f).AddFloat("Death_Speed", 1.0f);
        const int layer = c->AddLayer("Base");
        c->AddState(layer, {.Name = "Idle", .Length = 2.0f});
        c->AddState(layer, {.Name = "Walk", .Length = 0.6f, .SpeedParameter = "Walk_Speed"});
        c->AddState(layer, {.Name = "Run", .Length = 0.45f});
        c->AddState(layer, {.Name = "Sneak", .Length = 1.2f});
        c->AddState(layer, {.Name = "Fear", .Length = 0.5f});
        // Fear, Fall, Death and Dance have no transition of their own back to Idle: they hold
        // until another any-state trigger, such as Restart, fires.
        c->AddState(layer, {.Name = "Fall", .Length = 1.0f, .Loop = false});
        c->AddState(layer, {.Name = "Death", .Length = 1.0f, .SpeedParameter = "Death_Speed", .Loop = false});
        c->AddState(layer, {.Name = "Dance", .Length = 0.8f});
        c->AddState(layer, {.Name = "Attack", .Length = 0.5f, .Loop = false});
        c->AddState(layer, {.Name = "Hit", .Length = 0.4f, .Loop = false});
        // Leaving out From makes the transition start from any state. By default it does not
        // re-enter its own target, so a second OnHit during Hit does not start the clip over.
        const auto any = [&](const char* trigger, const char* to, bool toSelf = false) {
            c->AddTransition(layer, {.To = to, .Conditions = {AnimatorCondition::If(trigger)}, .Duration = 0.1f,
                                     .CanTransitionToSelf = toSelf});
        };
        // Restart may re-enter Idle, so a reset begins the idle clip afresh even when the
        // character is already idle.
        any("Restart", "Idle", true);
        any("OnDance", "Dance");
        any("OnFear", "Fear");
        any("OnFall", "Fall");
        any("OnDeath", "Death");
        any("OnAttack", "Attack");
        any("OnHit", "Hit");
        // Locomotion follows the bools, not triggers, so the state settles on whichever flag is
        // set.
        const auto when = [&](const char* from, const char* to, std::vector<AnimatorCondition> conditions) {
            c->AddTransition(layer, {.From = from, .To = to, .Conditions = std::move(conditions), .Duration = 0.15f});
        };
        using C = AnimatorCondition;
        when("Idle", "Walk", {C::If("IsWalk")});
        when("Idle", "Run", {C::If("IsRun")});
        when("Idle", "Sneak", {C::If("IsSneak")});
        when("Walk", "Sneak", {C::If("IsSneak")});
        // OnRun sets IsRun and clears IsWalk together, so this condition and the one for Idle both
        // hold; the direct way is added first.
        when("Walk", "Run", {C::If("IsRun")});
        when("Walk", "Idle", {C::IfNot("IsWalk")});
        when("Run", "Walk", {C::If("IsWalk")});
        when("Run", "Idle", {C::IfNot("IsRun")});
        when("Sneak", "Walk", {C::If("IsWalk")});
        // Run and Sneak have no direct link. Going from one to the other passes through Idle,
        // which is left again at once because the new flag is already set.
        when("Sneak", "Idle", {C::IfNot("IsSneak")});
        // An exit time of 1 waits for the end of the clip, 0.5 s for Attack. From Idle a bool
        // still set, such as IsRun, leads straight back to that movement.
        for (const char* done : {"Attack", "Hit"})
            c->AddTransition(layer, {.From = done, .To = "Idle", .HasExitTime = true, .ExitTime = 1.0f, .Duration = 0.1f});
        return engine::anim::AnimatorControllerPtr(c);
    }();
    return controller;
}

engine::anim::AnimatorControllerPtr TileController() {
    static const engine::anim::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("SetPos").AddTrigger("OnSway").AddBool("Highlight");
        const int layer = c->AddLayer("Base");
        c->AddState(layer, {.Name = "Idle", .Length = 1.0f});
        c->AddState(layer, {.Name = "SetPos", .Length = 0.35f, .Loop = false});
        c->AddState(layer, {.Name = "Sway", .Length = 1.6f, .Loop = false});
        // A tile placed again during its pop starts the pop over.
        c->AddTransition(layer, {.To = "SetPos", .Conditions = {AnimatorCondition::If("SetPos")}, .CanTransitionToSelf = true});
        // Sway has no way out of its own, so its last pose holds until SetPos fires, which then
        // leads back to Idle.
        c->AddTransition(layer, {.To = "Sway", .Conditions = {AnimatorCondition::If("OnSway")}});
        c->AddTransition(layer, {.From = "SetPos", .To = "Idle", .HasExitTime = true, .ExitTime = 1.0f});
        return engine::anim::AnimatorControllerPtr(c);
    }();
    return controller;
}

engine::anim::AnimatorControllerPtr ChestController() {
    static const engine::anim::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("OnOpen");
        const int layer = c->AddLayer("Base");
        c->AddState(layer, {.Name = "Closed", .Length = 1.0f});
        c->AddState(layer, {.Name = "Open", .Length = 0.7f, .Loop = false});
        // Open has no transition out and does not loop, so the lid stays up and a further OnOpen
        // changes nothing.
        c->AddTransition(layer, {.From = "Closed", .To = "Open", .Conditions = {AnimatorCondition::If("OnOpen")}});
        return engine::anim::AnimatorControllerPtr(c);
    }();
    return controller;
}

} // namespace ECS::Game::Views::Look
