/*
 * Times ray casts against a thousand box colliders and the refresh of those boxes from their
 * transforms. Both benchmarks build the same ThousandBoxes scene, whose constructor places the
 * objects, prepares the rays and synchronises the world once. Ray casts depend on that last step,
 * because they run against the refreshed world-space boxes.
 */
#include <benchmark/benchmark.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <random>

namespace {

using namespace engine;
using namespace engine::physics;

// 1,000 tile-sized boxes, rotated and scaled, each under a parent, spread over a 40 x 10 x 100
// volume; rays from a camera behind it toward random points of the volume.
struct ThousandBoxes {
    SceneManager scenes;
    PhysicsWorld world;
    std::vector<Ray> rays;

    ThousandBoxes() {
        Scene& scene = scenes.CreateScene("bench");
        // The constant seed gives every run the same boxes and rays, so results can be compared.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < 1000; ++i) {
            auto& parent = scene.CreateGameObject("row");
            parent.GetTransform().SetPosition({unit(rng) * 40 - 20, unit(rng) * 10, unit(rng) * 100});
            auto& tile = parent.CreateChild("tile");
            // The fixed 1 in the axis keeps its length above zero, so normalize is always defined.
            // The angle goes up to 6.28 radians, nearly a full turn.
            tile.GetTransform().SetLocalRotation(glm::angleAxis(unit(rng) * 6.28f, glm::normalize(glm::vec3(unit(rng), 1, unit(rng)))));
            tile.GetTransform().SetLocalScale({1.0f + unit(rng), 1.0f, 1.0f + unit(rng)});
            tile.AddComponent<BoxCollider>(world, glm::vec3(0.0f), glm::vec3(1.0f, 0.2f, 2.0f));
        }
        const glm::vec3 camera{0, 15, -20};
        for (int i = 0; i < 256; ++i) {
            const glm::vec3 target{unit(rng) * 40 - 20, unit(rng) * 10, unit(rng) * 100};
            // The direction is the full offset to the target and is not normalised, so its length
            // varies from ray to ray.
            rays.push_back({camera, target - camera});
        }
        world.SyncTransforms();
    }
};

void PhysicsRaycastThousandColliders(benchmark::State& state) {
    ThousandBoxes scene;
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        // The mask cycles through the 256 prepared rays, so ray 256 is ray 0 again. It works
        // because 256 is a power of two; another ray count would need a different wrap. A hit
        // counts as 1.
        hits += scene.world.Raycast(scene.rays[i++ & 255], hit);
        benchmark::DoNotOptimize(hit);
    }
    // The share of casts that hit something: 192 hits in 256 casts show as 0.75.
    state.counters["hit rate"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(PhysicsRaycastThousandColliders)->Unit(benchmark::kMicrosecond);

// The once-per-frame refresh of the world-space boxes from their transforms.
void PhysicsSyncThousandColliders(benchmark::State& state) {
    ThousandBoxes scene;
    // Nothing moves between calls, so this is the cost of a refresh with unchanged transforms.
    for (auto _ : state) scene.world.SyncTransforms();
}
BENCHMARK(PhysicsSyncThousandColliders)->Unit(benchmark::kMicrosecond);

} // namespace
