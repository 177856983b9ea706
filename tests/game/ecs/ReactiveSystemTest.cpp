/*
 * Runs reactive systems through Systems and checks which entities they handle and in which tick. A
 * system walks an event filter, calls Execute for an entity and then removes the event, which ends
 * an entity that holds nothing else. The filter is locked during the walk, so entities that gain
 * the event meanwhile join at the unlock and wait for a later tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/ecs/Systems.h"
#include "game/ecs/TestComponents.h"

using namespace engine::ecs;
using namespace EcsTestSupport;

namespace {
// The world comes first because systems is built on it, and system is declared before systems so
// that it is still there when systems is destroyed.
struct ReactiveFixture : testing::Test {
    World world;
    RecordingReactiveSystem system;
    Systems systems{world};
    void SetUp() override {
        systems.Add(system);
        systems.Init();
    }
};
} // namespace

TEST_F(ReactiveFixture, TickWithoutEventsLeavesTheSystemIdle) {
    systems.Run();
    EXPECT_TRUE(system.Handled.empty());
    EXPECT_EQ(world.EntityCount(), 0u);
}

TEST_F(ReactiveFixture, EveryEventEntityIsHandledOnceAndAnEventOnlyEntityIsGone) {
    Entity eventOnly = MakeEvent(world, 1);
    Entity carrier = MakeEvent(world, 2);
    // The extra component keeps this entity alive once its event is removed, unlike the first one.
    carrier.Get<Other>();
    systems.Run();
    systems.Run();
    EXPECT_EQ(system.Handled, (std::vector<int>{1, 2}));
    EXPECT_FALSE(eventOnly.IsAlive());
    EXPECT_TRUE(carrier.IsAlive());
    EXPECT_FALSE(carrier.Has<Event>());
}

TEST_F(ReactiveFixture, EventRaisedDuringTheLoopWaitsForTheNextTick) {
    MakeEvent(world, 1);
    system.OnExecute = [&](Entity entity) {
        // Each tick raises one event for the next: handling 1 makes 10, and handling 10 makes 20,
        // so the list grows by one value per run.
        if (entity.Get<Event>().Value == 1) MakeEvent(world, 10);
        if (entity.Get<Event>().Value == 10) { // an existing entity given the event also waits
            Entity keeper = world.NewEntity();
            keeper.Get<Other>();
            keeper.Get<Event>().Value = 20;
        }
    };
    systems.Run();
    EXPECT_EQ(system.Handled, std::vector<int>{1});
    systems.Run();
    EXPECT_EQ(system.Handled, (std::vector<int>{1, 10}));
    systems.Run();
    EXPECT_EQ(system.Handled, (std::vector<int>{1, 10, 20}));
}

TEST_F(ReactiveFixture, EventReAddedInsideExecuteIsLost) {
    Entity entity = MakeEvent(world, 1);
    entity.Get<Other>();
    // The event is still present during Execute, so this writes to the one about to be removed and
    // the 2 goes with it.
    system.OnExecute = [](Entity e) { e.Get<Event>().Value = 2; };
    systems.Run();
    systems.Run();
    EXPECT_EQ(system.Handled, std::vector<int>{1});
    EXPECT_FALSE(entity.Has<Event>());
}

TEST_F(ReactiveFixture, EntityRemovedByAnEarlierExecuteIsSkipped) {
    MakeEvent(world, 1);
    Entity second = MakeEvent(world, 2);
    // The second entity dies while the walk still has it ahead, so it must be skipped and not
    // handed to Execute.
    system.OnExecute = [&](Entity) { second.Destroy(); };
    systems.Run();
    EXPECT_EQ(system.Handled, std::vector<int>{1});
    EXPECT_EQ(world.EntityCount(), 0u);
}

TEST_F(ReactiveFixture, ThrowInExecuteUnlocksTheFilterAndKeepsTheRestForALaterTick) {
    for (int v : {1, 2, 3}) MakeEvent(world, v);
    system.OnExecute = [&](Entity entity) {
        // Made before the throw, so value 2 leaves 102 behind as well as its own unhandled event.
        MakeEvent(world, 100 + entity.Get<Event>().Value);
        if (entity.Get<Event>().Value == 2) throw std::runtime_error("boom");
    };
    EXPECT_THROW(systems.Run(), std::runtime_error);
    EXPECT_FALSE(system.Events().IsLocked());
    // 1 was handled and removed; 2 threw before its removal; 3 waits; 101 and 102 joined at the unlock.
    EXPECT_EQ(system.Events().Count(), 4u);
    // Without this reset the next run would raise more events and throw at 2 again.
    system.OnExecute = nullptr;
    system.Handled.clear();
    systems.Run();
    // Sorted because the order after removals and late joins is not being tested, just which
    // values were handled.
    std::sort(system.Handled.begin(), system.Handled.end());
    EXPECT_EQ(system.Handled, (std::vector<int>{2, 3, 101, 102}));
    EXPECT_EQ(world.EntityCount(), 0u);
}

namespace {
struct Second {};
class TwoEventSystem : public ECS::Core::ReactiveSystem<Event, Second> {
public:
    std::vector<std::string> Log;
    void Attach(World& world) override {
        // The filters are fetched here, so FirstFilter and SecondFilter must not be called before
        // Attach: they dereference null until then.
        _first = &world.GetFilter<Inc<Event>>();
        _second = &world.GetFilter<Inc<Second>>();
    }

protected:
    FilterBase& FirstFilter() override { return *_first; }
    FilterBase& SecondFilter() override { return *_second; }
    void Execute(Entity entity) override {
        // Records which events the entity still holds at each call, which makes the removal
        // between the two passes visible.
        Log.push_back(std::string(entity.Has<Event>() ? "first" : "") + (entity.Has<Second>() ? "second" : ""));
    }

private:
    FilterBase* _first = nullptr;
    FilterBase* _second = nullptr;
};
} // namespace

TEST(ReactiveSystemTwoEventsTest, HandlesEachEventInTurnRemovingOnlyThatEvent) {
    World world;
    TwoEventSystem system;
    Systems systems(world);
    systems.Add(system);
    systems.Init();
    // Sits in both filters. The first pass logs "firstsecond" and removes Event, the second logs
    // "second" and removes the last component, so the entity is gone.
    Entity both = MakeEvent(world, 1);
    both.Get<Second>();
    systems.Run();
    EXPECT_EQ(system.Log, (std::vector<std::string>{"firstsecond", "second"}));
    EXPECT_FALSE(both.IsAlive());
}
