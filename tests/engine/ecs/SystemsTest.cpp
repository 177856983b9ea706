/*
 * Checks the order in which Systems drives its systems over one World, and when one-frame
 * components are removed. Each Recorder writes its calls to a log shared with the other instances,
 * so the log shows the order across systems, and its run entry also carries the number of entities
 * holding Ping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/Systems.h"

using namespace engine::ecs;

namespace {
struct Ping {};
struct Keep {};

struct Recorder : IInitSystem, IRunSystem, IDestroySystem {
    Recorder(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void Attach(World& world) override {
        Log.push_back(Name + ".attach");
        Filter = &world.GetFilter<Inc<Ping>>();
    }
    void Init() override { Log.push_back(Name + ".init"); }
    void Run() override { Log.push_back(Name + ".run" + std::to_string(Filter->Count())); }
    void Destroy() override { Log.push_back(Name + ".destroy"); }
    std::vector<std::string>& Log;
    std::string Name;
    // Set in Attach, so Run may only be called after it. The type is written with its namespace
    // because the member has the same name.
    engine::ecs::Filter<Inc<Ping>>* Filter = nullptr;
};
} // namespace

TEST(EcsSystemsTest, StepsRunInInsertionOrderAfterEverySystemIsAttached) {
    World world;
    std::vector<std::string> log;
    Recorder first(log, "a"), second(log, "b");
    Systems systems(world);
    systems.Add(first).Add(second);
    systems.Init();
    systems.Run();
    systems.Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"a.attach", "b.attach", "a.init", "b.init", "a.run0", "b.run0",
                                             "a.destroy", "b.destroy"}));
    EXPECT_THROW(systems.Add(first), std::logic_error);
}

TEST(EcsSystemsTest, OneFrameComponentIsSeenByEverySystemThenRemovedAtTheEndOfTheRun) {
    World world;
    std::vector<std::string> log;
    Recorder first(log, "a"), second(log, "b");
    Systems systems(world);
    systems.Add(first).Add(second).OneFrame<Ping>();
    systems.Init();
    Entity eventOnly = world.NewEntity();
    eventOnly.Get<Ping>();
    Entity kept = world.NewEntity();
    kept.Get<Ping>();
    // A second component keeps this entity alive when Ping is stripped; eventOnly loses its only
    // one and is destroyed.
    kept.Get<Keep>();
    // Drops the attach and init entries so that only the run is compared.
    log.clear();
    systems.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"a.run2", "b.run2"}));
    EXPECT_FALSE(eventOnly.IsAlive());
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(kept.Has<Ping>());
}
