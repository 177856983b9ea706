/*
 * Takes EcsMainBootstrap through Initialize, Tick and Dispose with systems that write each call
 * into one shared log, so the order across systems can be compared as a single list. The init list
 * goes ahead of the per-frame list in each phase, though it is passed after it. One-frame
 * components are removed at the end of a tick, so the systems of that tick all see them, and a
 * tick that throws leaves them in place for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/TestComponents.h"
#include "game/ecs/components/UIdComponent.h"
#include "game/ecs/components/UpdateColorComponent.h"
#include "game/ecs/components/events/TimerTickEventComponent.h"
#include "game/ecs/components/input/PointerDownComponent.h"
#include "game/ecs/components/input/PointerDragComponent.h"
#include "game/ecs/components/input/PointerUpComponent.h"
#include "game/ecs/core/EcsMainBootstrap.h"

using namespace engine::ecs;
using namespace EcsTestSupport;
using ECS::Core::EcsMainBootstrap;
using ECS::Game::Components::Input::PointerDownComponent;

namespace {
using Log = std::vector<std::string>;

// Holds the log by reference, so the log must outlive it. Run reads the world pointer that Attach
// stores, so Attach has to come first.
class StepSystem : public ECS::Core::IEcsUpdateSystem, public IInitSystem, public IDestroySystem {
public:
    StepSystem(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Attach(World& world) override {
        _world = &world;
        _log.push_back(_name + ".attach");
    }
    void Init() override { _log.push_back(_name + ".init"); }
    void Run() override {
        const size_t pointers = _world->GetFilter<Inc<PointerDownComponent>>().Count();
        _log.push_back(_name + ".run" + (pointers ? "+pointer" : ""));
        // Thrown after the log entry, so a failing run still shows in the expected list.
        if (Throw) throw std::runtime_error("boom");
    }
    void Destroy() override { _log.push_back(_name + ".destroy"); }
    bool Throw = false;

private:
    Log& _log;
    std::string _name;
    World* _world = nullptr;
};

struct BootstrapFixture : testing::Test {
    // Order matters here: members are built top to bottom, so the log and the systems exist before
    // bootstrap receives them, and bootstrap is destroyed before they are.
    Log log;
    std::shared_ptr<World> world = std::make_shared<World>();
    std::shared_ptr<StepSystem> init = std::make_shared<StepSystem>(log, "init");
    std::shared_ptr<StepSystem> first = std::make_shared<StepSystem>(log, "first");
    std::shared_ptr<StepSystem> second = std::make_shared<StepSystem>(log, "second");
    int tweenStops = 0;
    EcsMainBootstrap bootstrap{world, {first, second}, {init}, [this] { ++tweenStops; }};
};
} // namespace

TEST_F(BootstrapFixture, RunsInitSystemsThenPerFrameSystemsInTheGivenOrder) {
    bootstrap.Initialize();
    bootstrap.Tick();
    // Every system is attached first; the init list's system also runs in every tick.
    EXPECT_EQ(log, (Log{"init.attach", "first.attach", "second.attach", "init.init", "first.init", "second.init",
                        "init.run", "first.run", "second.run"}));
    // The one-frame removers close the list, in their declared order.
    EXPECT_EQ(bootstrap.GetSystems().All().size(), 3u + 5u);
}

TEST_F(BootstrapFixture, OneFrameComponentFromBetweenTicksIsSeenByEverySystemThenRemoved) {
    bootstrap.Initialize();
    Entity pointer = world->NewEntity();
    pointer.Get<PointerDownComponent>();
    Entity keeps = world->NewEntity();
    // Event is not among the one-frame types and keeps this entity alive. The four below, together
    // with PointerDownComponent on the other entity, cover the five removers, so a count of 1
    // means Event alone is left.
    keeps.Get<Event>();
    keeps.Get<ECS::Game::Components::Events::TimerTickEventComponent>();
    keeps.Get<ECS::Game::Components::Input::PointerUpComponent>();
    keeps.Get<ECS::Game::Components::Input::PointerDragComponent>();
    keeps.Get<ECS::Game::Components::UpdateColorComponent>();
    log.clear();
    bootstrap.Tick();
    EXPECT_EQ(log, (Log{"init.run+pointer", "first.run+pointer", "second.run+pointer"}));
    // Its single component was removed, and an entity does not outlive its last component.
    EXPECT_FALSE(pointer.IsAlive());
    EXPECT_EQ(world->ComponentCount(keeps), 1u);
}

TEST_F(BootstrapFixture, FailureEndsTheTickAndTheNextTickStartsAgainFromTheFirstSystem) {
    bootstrap.Initialize();
    Entity pointer = world->NewEntity();
    pointer.Get<PointerDownComponent>();
    // Failing in the middle of the list shows both sides: init has already run, second is not
    // reached.
    first->Throw = true;
    log.clear();
    EXPECT_THROW(bootstrap.Tick(), std::runtime_error);
    EXPECT_EQ(log, (Log{"init.run+pointer", "first.run+pointer"}));
    EXPECT_TRUE(pointer.IsAlive()); // the removers of that tick did not run
    first->Throw = false;
    log.clear();
    bootstrap.Tick();
    // The pointer is reported again because the failed tick never got to its removers.
    EXPECT_EQ(log, (Log{"init.run+pointer", "first.run+pointer", "second.run+pointer"}));
    EXPECT_FALSE(pointer.IsAlive());
}

TEST_F(BootstrapFixture, InitializeCreatesTheIdFilterBeforeAnySystemRuns) {
    // Given its id before Initialize, so the filter has to count entities that already exist.
    Entity early = world->NewEntity();
    early.Get<ECS::Game::Components::UIdComponent>();
    bootstrap.Initialize();
    auto& ids = world->GetFilter<Inc<ECS::Game::Components::UIdComponent>>();
    EXPECT_EQ(ids.Count(), 1u);
}

TEST_F(BootstrapFixture, DisposeStopsTweensDestroysSystemsThenTheWorldOnce) {
    bootstrap.Initialize();
    Entity entity = world->NewEntity();
    entity.Get<Event>();
    log.clear();
    bootstrap.Dispose();
    // A second Dispose and a later Tick must both do nothing: the stop count stays at 1 and no
    // further destroy or run entries are logged.
    bootstrap.Dispose();
    bootstrap.Tick();
    EXPECT_EQ(tweenStops, 1);
    EXPECT_EQ(log, (Log{"init.destroy", "first.destroy", "second.destroy"}));
    EXPECT_TRUE(world->IsDestroyed());
    EXPECT_FALSE(entity.IsAlive());
}

TEST(EcsMainBootstrapTest, RefusesANullWorldOrSystem) {
    EXPECT_THROW(EcsMainBootstrap(nullptr, {}, {}), std::invalid_argument);
    // The per-frame list holds one null entry here, so the elements are checked as well as the
    // world.
    EXPECT_THROW(EcsMainBootstrap(std::make_shared<World>(), {nullptr}, {}), std::invalid_argument);
}
