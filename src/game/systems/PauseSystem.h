#pragma once
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/ecs/components/events/PauseGameEvent.h"
#include "game/ecs/components/events/ResumeGameEvent.h"
#include "game/ecs/components/flags/PausedComponent.h"
#include "game/systems/IPauseMenuRequests.h"
#include "game/systems/SystemsCommon.h"

namespace ECS::Game::Systems {

// Pauses and resumes the run.
//
// A pause is asked for by a PauseGameEvent (the HUD's pause button), by the pause keys (Escape,
// Back, P, Pause; gamepad Start, B and Back) and by a lost focus (the window or the page went
// away). It is granted while the stage is GameStart, Play or Tutorial and the run is not paused;
// a lost focus pauses only Play and Tutorial, where something can be lost. Granting it puts a
// PausedComponent on the stage entity, stops the game clock (time scale 0: the walker, the
// tile flight and every other tween, timer, animation and body of the scene stand still) and
// asks for the pause pop-up. A ResumeGameEvent takes the flag away and starts the clock again.
//
// While paused, the pop-up owns the keys; without a pop-up to answer (no IPauseMenuRequests
// bound) the pause keys resume. The systems that take the player's choices run before this one
// and ignore them while paused, so the frame that resumes (a tap or a key on the pop-up) chooses
// no tile. Ending the scene while paused starts the clock again.
class PauseSystem final : public Core::IEcsUpdateSystem, public engine::ecs::IDestroySystem {
public:
    using Inject = engine::di::Args<engine::Input&, engine::Time&, IPauseMenuRequests*>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    PauseSystem(engine::Input& input, engine::Time& time, IPauseMenuRequests* menu) : _input(input), _time(time), _menu(menu) {}

    void Attach(World& world) override;
    void Run() override;
    void Destroy() override;

private:
    bool Paused() const { return _paused->Count() > 0; }
    void Pause();
    void Resume();
    static void Consume(Filter<Inc<Components::Events::PauseGameEvent>>& filter);

    engine::Input& _input;
    engine::Time& _time;
    IPauseMenuRequests* _menu;
    World* _world = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<GameStageComponent, Components::Flags::PausedComponent>>* _paused = nullptr;
    Filter<Inc<Components::Events::PauseGameEvent>>* _pauseEvents = nullptr;
    Filter<Inc<Components::Events::ResumeGameEvent>>* _resumeEvents = nullptr;
    bool _clockStopped = false;
};

} // namespace ECS::Game::Systems
