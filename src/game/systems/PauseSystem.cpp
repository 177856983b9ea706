/*
 * Turns pause and resume requests, keys and lost focus into a flag on the stage entity plus a
 * stopped clock. Each run first collects and removes the requests, then either handles the paused
 * state or checks whether a pause may begin, so one run never does both. _clockStopped records
 * separately that this system stopped the time, which Destroy relies on.
 */
#include "game/systems/PauseSystem.h"

namespace ECS::Game::Systems {

using Components::Events::PauseGameEvent;
using Components::Events::ResumeGameEvent;
using Components::Flags::PausedComponent;

void PauseSystem::Attach(World& world) {
    _world = &world;
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _paused = &world.GetFilter<Inc<GameStageComponent, PausedComponent>>();
    _pauseEvents = &world.GetFilter<Inc<PauseGameEvent>>();
    _resumeEvents = &world.GetFilter<Inc<ResumeGameEvent>>();
}

void PauseSystem::Consume(Filter<Inc<PauseGameEvent>>& filter) {
    // The lock is held because deleting the component takes the entity out of the filter being
    // walked.
    FilterLock lock(filter);
    for (uint32_t i = 0; i < filter.Count(); ++i) {
        const Entity entity = filter.GetEntity(i);
        if (!entity.IsAlive()) continue;
        entity.Del<PauseGameEvent>();
    }
}

void PauseSystem::Run() {
    const bool keys = _input.GetNavigationDown(engine::ENavigation::Cancel) || _input.GetNavigationDown(engine::ENavigation::Pause);
    const bool asked = keys || _pauseEvents->Count() > 0;
    // Requests are removed before the stage is examined, so one that cannot be granted is dropped
    // and does not cause a pause in a later frame.
    Consume(*_pauseEvents);
    bool resume = _resumeEvents->Count() > 0;
    if (resume) {
        FilterLock lock(*_resumeEvents);
        for (uint32_t i = 0; i < _resumeEvents->Count(); ++i)
            if (_resumeEvents->GetEntity(i).IsAlive()) _resumeEvents->GetEntity(i).Del<ResumeGameEvent>();
    }
    if (Paused()) {
        // A PauseGameEvent does nothing here, and the keys count only when no menu is bound to
        // answer them.
        if (resume || (keys && !_menu)) Resume();
        return;
    }
    if (_stage->Count() == 0) return;
    const EGameStage stage = _stage->Get<GameStageComponent>(0).Value;
    const bool moving = stage == EGameStage::Play || stage == EGameStage::Tutorial;
    if ((asked && (moving || stage == EGameStage::GameStart)) || (_input.FocusLost() && moving)) Pause();
}

void PauseSystem::Pause() {
    // Get adds the component when the entity lacks it, and that is what makes Paused() true.
    _stage->GetEntity(0).Get<PausedComponent>();
    _time.SetTimeScale(0.0f);
    _clockStopped = true;
    if (_menu) _menu->OpenPauseMenu();
}

void PauseSystem::Resume() {
    FilterLock lock(*_paused);
    for (uint32_t i = 0; i < _paused->Count(); ++i)
        if (_paused->GetEntity(i).IsAlive()) _paused->GetEntity(i).Del<PausedComponent>();
    _time.SetTimeScale(1.0f);
    _clockStopped = false;
}

void PauseSystem::Destroy() {
    // The time scale is restored only if this system stopped it; otherwise the current value is
    // left alone.
    if (_clockStopped) _time.SetTimeScale(1.0f);
    _clockStopped = false;
}

} // namespace ECS::Game::Systems
