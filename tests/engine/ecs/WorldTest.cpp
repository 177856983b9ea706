/*
 * Checks the storage rules for entities and components through Entity handles. Get adds a missing
 * component or returns the present one, and throws on a dead or null handle, while Has, TryGet,
 * Del and Destroy accept a dead handle without effect. A slot can be reused, but under a new
 * generation, so old handles to it keep reading as dead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ecs/World.h"

using namespace engine::ecs;

namespace {
struct Position {
    float X = 0, Y = 0;
};
struct Name {
    std::string Value;
};
struct Tag {};
} // namespace

TEST(EcsWorldTest, GetAddsADefaultValueOnceAndAnswersTheSameComponentAfter) {
    World world;
    Entity e = world.NewEntity();
    EXPECT_EQ(world.ComponentCount(e), 0u);
    e.Get<Position>().X = 3;
    EXPECT_EQ(e.Get<Position>().X, 3);
    EXPECT_TRUE(e.Has<Position>());
    EXPECT_FALSE(e.Has<Name>());
    EXPECT_EQ(e.TryGet<Name>(), nullptr);
    EXPECT_EQ(world.ComponentCount(e), 1u);
}

TEST(EcsWorldTest, LosingTheLastComponentDestroysTheEntity) {
    World world;
    Entity e = world.NewEntity();
    e.Get<Position>();
    e.Get<Tag>();
    e.Del<Tag>();
    EXPECT_TRUE(e.IsAlive());
    e.Del<Name>(); // absent: no effect
    EXPECT_TRUE(e.IsAlive());
    e.Del<Position>();
    EXPECT_FALSE(e.IsAlive());
    EXPECT_EQ(world.EntityCount(), 0u);
}

TEST(EcsWorldTest, StaleHandleIsNeverAliasedToTheEntityThatReusesItsSlot) {
    World world;
    Entity old = world.NewEntity();
    old.Get<Position>().X = 1;
    old.Destroy();
    Entity fresh = world.NewEntity();
    fresh.Get<Position>().X = 2;
    ASSERT_EQ(fresh.Index(), old.Index()); // the slot was reused...
    EXPECT_NE(fresh, old);                 // ...under a new generation
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FALSE(old.Has<Position>());
    EXPECT_EQ(old.TryGet<Position>(), nullptr);
    // Neither call may touch fresh, although both handles carry the same slot index.
    old.Del<Position>();
    old.Destroy();
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_EQ(fresh.Get<Position>().X, 2);
    EXPECT_THROW(old.Get<Position>(), std::invalid_argument);
    EXPECT_THROW(Entity::Null().Get<Position>(), std::invalid_argument);
}

TEST(EcsWorldTest, RemovedValuesAreReleasedAndReferencesSurviveLaterAdds) {
    World world;
    auto shared = std::make_shared<int>(1);
    Entity first = world.NewEntity();
    first.Get<Name>().Value = "first";
    // The reference is taken before 20000 more Name components are added, so storage must grow
    // without moving the existing values.
    std::string& kept = first.Get<Name>().Value;
    for (int i = 0; i < 20000; ++i) world.NewEntity().Get<Name>();
    EXPECT_EQ(kept, "first");

    struct Holder {
        std::shared_ptr<int> Ptr;
    };
    Entity holder = world.NewEntity();
    holder.Get<Holder>().Ptr = shared;
    // Keeps the entity alive when Holder is removed; otherwise the later Get would throw on a dead
    // handle.
    holder.Get<Tag>();
    holder.Del<Holder>();
    // Only the local pointer is left as an owner, so the removal itself released the value,
    // without waiting for the entity to go.
    EXPECT_EQ(shared.use_count(), 1);
    holder.Get<Holder>();
    EXPECT_EQ(holder.Get<Holder>().Ptr, nullptr); // re-added: default again
}

TEST(EcsWorldTest, DestroyedWorldReadsEveryHandleAsDeadAndRefusesNewWork) {
    World world;
    Entity e = world.NewEntity();
    e.Get<Position>();
    world.Destroy();
    EXPECT_FALSE(e.IsAlive());
    EXPECT_FALSE(e.Has<Position>());
    EXPECT_THROW(world.NewEntity(), std::logic_error);
    EXPECT_THROW((world.GetFilter<Inc<Position>>()), std::logic_error);
}
