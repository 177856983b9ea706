// ECS figures over 1,000,000 entities; the counter "per_entity" is the time per entity.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/ecs/Systems.h"

using namespace engine::ecs;

namespace {
constexpr int EntityCount = 1'000'000;

struct Position {
    float X = 0, Y = 0;
};
struct Velocity {
    float Dx = 0, Dy = 0;
};
// Frozen and Marked are empty tags: filters test for their presence and they carry no data.
struct Frozen {};
struct Marked {};
struct Health {
    int Value = 0;
};

// The rate flag multiplies the entity count by the iterations and divides by the elapsed time;
// kInvert turns that into seconds per entity. Ten iterations over 1,000,000 entities in 0.02 s
// give 500,000,000 per second, shown as 2 ns.
void PerEntity(benchmark::State& state, int64_t entities) {
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(entities), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Get adds the component when the entity lacks it, so these assignments both attach and fill. No
// filter is requested here: each benchmark asks for its own afterwards, over entities that already
// exist.
std::unique_ptr<World> MakeWorld() {
    auto world = std::make_unique<World>();
    for (int i = 0; i < EntityCount; ++i) {
        Entity e = world->NewEntity();
        e.Get<Position>() = {1.0f, 2.0f};
        e.Get<Velocity>() = {0.5f, 0.25f};
    }
    return world;
}

// One movement step over every entity of a filter that includes Position and Velocity.
template <typename Filter>
void MoveAll(Filter& filter) {
    // Iterate yields positions within the filter, not entity ids, and the filter's Get takes the
    // same index. The first step moves an entity from (1, 2) to (1.5, 2.25).
    for (uint32_t i : filter.Iterate()) {
        Position& p = filter.template Get<Position>(i);
        const Velocity& v = filter.template Get<Velocity>(i);
        p.X += v.Dx;
        p.Y += v.Dy;
    }
}
} // namespace

static void EcsCreateWithTwoComponents(benchmark::State& state) {
    for (auto _ : state) {
        // Building the empty world and tearing down the full one are both paused, so only creating
        // entities and attaching components is timed.
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        for (int i = 0; i < EntityCount; ++i) {
            Entity e = world->NewEntity();
            e.Get<Position>() = {1.0f, 2.0f};
            e.Get<Velocity>() = {0.5f, 0.25f};
        }
        benchmark::DoNotOptimize(world->EntityCount());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    PerEntity(state, EntityCount);
}
BENCHMARK(EcsCreateWithTwoComponents)->Unit(benchmark::kMillisecond);

static void EcsIterateTwoComponents(benchmark::State& state) {
    auto world = MakeWorld();
    auto& filter = world->GetFilter<Inc<Position, Velocity>>();
    for (auto _ : state) {
        MoveAll(filter);
        // Makes the compiler treat the updated positions as observed, so it can't drop the writes.
        benchmark::ClobberMemory();
    }
    PerEntity(state, EntityCount);
}
BENCHMARK(EcsIterateTwoComponents)->Unit(benchmark::kMillisecond);

static void EcsIterateTwoComponentsExcludingTenPercent(benchmark::State& state) {
    auto world = MakeWorld();
    auto& all = world->GetFilter<Inc<Position>>();
    // Tags every tenth entity, 100,000 in all, which leaves 900,000 for the filter below. Adding
    // Frozen does not change who belongs to `all`, so its Count and indices hold during the loop.
    for (uint32_t i = 0; i < all.Count(); i += 10) all.GetEntity(i).Get<Frozen>();
    auto& filter = world->GetFilter<Inc<Position, Velocity>, Exc<Frozen>>();
    for (auto _ : state) {
        MoveAll(filter);
        benchmark::ClobberMemory();
    }
    // The time is divided by the whole population of 1,000,000, including the entities that the
    // filter leaves out.
    PerEntity(state, EntityCount);
}
BENCHMARK(EcsIterateTwoComponentsExcludingTenPercent)->Unit(benchmark::kMillisecond);

// One frame: a tag is added to 100,000 entities and removed by the one-frame step, with a live
// filter over the tag.
static void EcsOneFrameTagOnTenPercent(benchmark::State& state) {
    auto world = MakeWorld();
    auto& marked = world->GetFilter<Inc<Position, Marked>>();
    auto& all = world->GetFilter<Inc<Position>>();
    std::vector<Entity> targets;
    // The handles are gathered once, before timing, so the loop measures only adding and removing
    // the tag.
    for (uint32_t i = 0; i < all.Count(); i += 10) targets.push_back(all.GetEntity(i));
    Systems systems(*world);
    // Registered before Init. It is the only step in `systems`, so Run's cost here is removing the
    // tag.
    systems.OneFrame<Marked>();
    systems.Init();
    for (auto _ : state) {
        for (Entity e : targets) e.Get<Marked>();
        benchmark::DoNotOptimize(marked.Count());
        // Without this removal the next round would find every tag already present and measure no
        // additions.
        systems.Run();
    }
    PerEntity(state, static_cast<int64_t>(targets.size()));
}
BENCHMARK(EcsOneFrameTagOnTenPercent)->Unit(benchmark::kMillisecond);

// Adds a component to every entity of a locked filter; the new component is removed again
// (untimed) so that every round adds.
template <bool WithLiveFilter>
static void AddWhileIterating(benchmark::State& state) {
    auto world = MakeWorld();
    auto& filter = world->GetFilter<Inc<Position, Velocity>>();
    // The returned filter is not used; asking for it creates it in the world, so every added
    // Health must also enter the entity there. Without it, the same loop shows the cost of the
    // addition alone.
    if constexpr (WithLiveFilter) world->GetFilter<Inc<Position, Health>>();
    for (auto _ : state) {
        // Health is no part of this filter's condition, so adding it leaves the set being walked
        // unchanged.
        for (uint32_t i : filter.Iterate()) filter.GetEntity(i).Get<Health>().Value = 1;
        state.PauseTiming();
        world->RemoveAll<Health>();
        state.ResumeTiming();
    }
    PerEntity(state, EntityCount);
}
static void EcsAddWhileIterating(benchmark::State& state) { AddWhileIterating<false>(state); }
static void EcsAddWhileIteratingWithGrowingLiveSet(benchmark::State& state) { AddWhileIterating<true>(state); }
BENCHMARK(EcsAddWhileIterating)->Unit(benchmark::kMillisecond);
BENCHMARK(EcsAddWhileIteratingWithGrowingLiveSet)->Unit(benchmark::kMillisecond);

static void EcsDestroy(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MakeWorld();
        // Requested only so that it exists: each Destroy must then take the entity out of this
        // filter as well as out of `all`.
        world->GetFilter<Inc<Position, Velocity>>();
        std::vector<Entity> entities;
        entities.reserve(EntityCount);
        auto& all = world->GetFilter<Inc<Position>>();
        // Handles are copied out first because destroying entities while walking `all` would
        // shrink the filter under the loop.
        for (uint32_t i = 0; i < all.Count(); ++i) entities.push_back(all.GetEntity(i));
        state.ResumeTiming();
        for (Entity e : entities) e.Destroy();
        benchmark::DoNotOptimize(world->EntityCount());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    PerEntity(state, EntityCount);
}
BENCHMARK(EcsDestroy)->Unit(benchmark::kMillisecond);
