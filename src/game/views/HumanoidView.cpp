/*
 * Translates game events into animator parameters. Locomotion (idle, walk, run, sneak) is held in
 * three bools of which at most one is left set by those calls, while one-off actions fire a
 * trigger. A variant float is written before its trigger or bool, so the state is entered with the
 * new variant.
 */
#include "game/views/HumanoidView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace ECS::Game::Views {

float HumanoidView::RandomUpTo(int n) const {
    // Range excludes its upper bound, hence n + 1. Without a generator the variant is 0.
    return _services.Random ? static_cast<float>(_services.Random->Range(0, n + 1)) : 0.0f;
}

void HumanoidView::OnFear() {
    Animator->SetFloat("Blend_Fear_Index", _fearIndex);
    Animator->SetTrigger("OnFear");
    Animator->SetBool("IsRun", false);
}

void HumanoidView::OnAttack() {
    Animator->SetFloat("Blend_Attack_Index", RandomUpTo(7));
    Animator->SetTrigger("OnAttack");
}

void HumanoidView::OnHit() {
    Animator->SetFloat("Blend_Hit_Index", RandomUpTo(5));
    Animator->SetTrigger("OnHit");
}

void HumanoidView::OnDance() {
    // Asking again mid-dance would otherwise draw a new variant and make the pose jump.
    if (Animator->CurrentStateName(0) == "Dance") return;
    Animator->SetFloat("Blend_Dance_Index", RandomUpTo(5));
    Animator->SetTrigger("OnDance");
}

void HumanoidView::OnRun() {
    // The run variant is drawn once, on the first run, and kept for the life of the view, so a
    // character does not change its gait between runs.
    if (_runIndex == -1) {
        _runIndex = static_cast<int>(RandomUpTo(11));
        Animator->SetFloat("Blend_Run_Index", static_cast<float>(_runIndex));
    }
    Animator->SetBool("IsRun", true);
    Animator->SetBool("IsSneak", false);
    Animator->SetBool("IsWalk", false);
}

void HumanoidView::OnIdle() {
    Animator->SetFloat("Blend_Idle_Index", _idleIndex);
    Animator->SetBool("IsRun", false);
    Animator->SetBool("IsSneak", false);
    Animator->SetBool("IsWalk", false);
}

void HumanoidView::OnSneak() {
    Animator->SetBool("IsRun", false);
    Animator->SetBool("IsWalk", false);
    Animator->SetBool("IsSneak", true);
}

void HumanoidView::OnWalk() {
    Animator->SetFloat("Walk_Speed", _walkSpeed);
    Animator->SetBool("IsRun", false);
    Animator->SetBool("IsSneak", false);
    Animator->SetBool("IsWalk", true);
}

void HumanoidView::OnFall() {
    Animator->SetFloat("Blend_Fall_Index", RandomUpTo(6));
    Animator->SetTrigger("OnFall");
}

void HumanoidView::OnDeath() {
    // The field starts at -1, so only the first death writes the speed.
    if (_deathSpeed <= 0.0f) {
        _deathSpeed = 1.5f;
        Animator->SetFloat("Death_Speed", 1.5f);
    }
    Animator->SetFloat("Blend_Death_Index", RandomUpTo(6));
    Animator->SetTrigger("OnDeath");
}

void HumanoidView::OnRestart() { Animator->SetTrigger("Restart"); }

} // namespace ECS::Game::Views
