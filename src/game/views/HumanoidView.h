#pragma once
#include "game/ecs/links/LinkableView.h"
#include "game/views/ViewServices.h"

namespace engine::anim {
class Animator;
}

namespace ECS::Game::Views {

// A character driven through its animator's parameters. Variant numbers ("Blend_..._Index") are
// drawn uniformly from the engine's random generator.
class HumanoidView : public LinkableView {
public:
    explicit HumanoidView(ViewServices services) : _services(services) {}

    virtual void OnFear();
    virtual void OnAttack();
    virtual void OnHit();
    // Does nothing while the dance already plays.
    virtual void OnDance();
    virtual void OnRun();
    virtual void OnIdle();
    virtual void OnFall();
    virtual void OnDeath();
    virtual void OnRestart();
    void OnSneak();
    void OnWalk();

    engine::anim::Animator* Animator = nullptr;
    float _idleIndex = 0.0f;
    float _fearIndex = 0.0f;
    float _walkSpeed = 1.0f;

protected:
    // A uniform integer from 0 to n inclusive, as a float.
    float RandomUpTo(int n) const;

    ViewServices _services;
    int _runIndex = -1;
    float _deathSpeed = -1.0f;
};

} // namespace ECS::Game::Views
