/*
 * Exercises World filters, which keep a live list of the entities whose components match an
 * include set and an exclude set. The tests change components through Entity handles and read the
 * filter back by position, so order is checked as well as membership. Outside a lock a change
 * shows in the filter at once; under Lock or FilterLock it waits for the outermost unlock. An
 * entity that loses its last component is destroyed, so some tests add a second component to keep
 * one alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/World.h"

using namespace engine::ecs;

namespace {
struct A {
    int Value = 0;
};
struct B {
    int Value = 0;
};
struct X {};
struct Y {};

// Lists A's values in the filter's own order, so a comparison also checks which entity sits at
// which position.
template <class F>
std::vector<int> Values(F& filter) {
    std::vector<int> out;
    for (uint32_t i = 0; i < filter.Count(); ++i) out.push_back(filter.template Get<A>(i).Value);
    return out;
}

Entity Make(World& world, int value) {
    Entity e = world.NewEntity();
    e.Get<A>().Value = value;
    return e;
}
} // namespace

TEST(EcsFilterTest, TracksIncludeAndExcludeSetsLive) {
    World world;
    auto& filter = world.GetFilter<Inc<A, B>, Exc<X, Y>>();
    Entity e = Make(world, 1);
    EXPECT_EQ(filter.Count(), 0u);
    e.Get<B>();
    EXPECT_EQ(filter.Count(), 1u);
    e.Get<X>();
    EXPECT_EQ(filter.Count(), 0u);
    e.Get<Y>();
    // Y goes on before X comes off, so one excluded component is left and the entity stays out
    // until Y is gone too.
    e.Del<X>();
    EXPECT_EQ(filter.Count(), 0u);
    e.Del<Y>();
    EXPECT_EQ(filter.Count(), 1u);
    EXPECT_EQ(filter.GetEntity(0), e);
    e.Destroy();
    EXPECT_EQ(filter.Count(), 0u);
    EXPECT_THROW(filter.GetEntity(0), std::out_of_range);
}

TEST(EcsFilterTest, SameFilterAskedTwiceIsTheSameObjectAndSeesEarlierEntities) {
    World world;
    Make(world, 1).Get<B>();
    Make(world, 2);
    // Both entities exist before the filter is first asked for, so creating it has to pick up what
    // the world already holds.
    auto& first = world.GetFilter<Inc<A>, Exc<B>>();
    auto& second = world.GetFilter<Inc<A>, Exc<B>>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Values(first), std::vector<int>{2});
}

TEST(EcsFilterTest, LeavingEntityIsReplacedByTheFiltersLastEntity) {
    World world;
    auto& filter = world.GetFilter<Inc<A>>();
    std::vector<Entity> entities;
    for (int i = 0; i < 4; ++i) entities.push_back(Make(world, i));
    entities[1].Del<A>();
    // Removing position 1 from 0, 1, 2, 3 moves the last entity into the gap, giving 0, 3, 2;
    // removing position 0 next moves the 2 there, giving 2, 3.
    EXPECT_EQ(Values(filter), (std::vector<int>{0, 3, 2}));
    entities[0].Destroy();
    EXPECT_EQ(Values(filter), (std::vector<int>{2, 3}));
}

TEST(EcsFilterTest, MembershipChangesWhileLockedWaitForTheUnlock) {
    World world;
    auto& filter = world.GetFilter<Inc<A>>();
    Entity stays = Make(world, 0);
    Entity leaves = Make(world, 1);
    Entity flickers = Make(world, 2);
    Entity late = world.NewEntity();
    {
        FilterLock lock(filter);
        leaves.Del<A>();      // left: destroyed, but keeps its index until the unlock
        late.Get<A>().Value = 9;
        flickers.Get<B>();           // keeps the entity alive while it...
        flickers.Del<A>();           // ...leaves and...
        flickers.Get<A>().Value = 7; // ...comes back
        EXPECT_EQ(filter.Count(), 3u);
        EXPECT_EQ(filter.GetEntity(0), stays);
        EXPECT_FALSE(filter.GetEntity(1).IsAlive());
        EXPECT_THROW(filter.Get<A>(1), std::logic_error);
        // A slot freed during the iteration is not reused until the lock is released.
        Entity created = world.NewEntity();
        EXPECT_NE(created.Index(), leaves.Index());
        created.Destroy();
    }
    // The order fits late being appended behind flickers and then moved into the gap of leaves;
    // flickers matches again by the unlock, so it keeps its place and shows its new value.
    EXPECT_EQ(Values(filter), (std::vector<int>{0, 9, 7}));
    EXPECT_FALSE(leaves.IsAlive());
}

TEST(EcsFilterTest, IterateRangeUnlocksWhenTheLoopThrows) {
    World world;
    auto& filter = world.GetFilter<Inc<A>>();
    Make(world, 0);
    Make(world, 1);
    try {
        for (uint32_t i : filter.Iterate()) {
            // A is the only component here, so this also destroys the entity, yet it leaves the
            // filter only when unwinding releases the range's lock.
            filter.GetEntity(i).Del<A>();
            throw std::runtime_error("boom");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(filter.IsLocked());
    EXPECT_EQ(Values(filter), std::vector<int>{1});
}

TEST(EcsFilterTest, NestedLocksApplyChangesOnlyAtTheOutermostUnlock) {
    World world;
    auto& filter = world.GetFilter<Inc<A>>();
    Entity e = Make(world, 0);
    filter.Lock();
    filter.Lock();
    e.Get<B>();
    e.Del<A>();
    filter.Unlock();
    EXPECT_EQ(filter.Count(), 1u);
    filter.Unlock();
    EXPECT_EQ(filter.Count(), 0u);
    filter.Unlock(); // an extra unlock is harmless
    EXPECT_FALSE(filter.IsLocked());
}
