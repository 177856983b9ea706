/*
 * Times two paths through the dependency injection layer: firing a signal to ten subscribers and
 * resolving a service. Two of the benchmarks put a child bus or container on top of a parent that
 * holds the declaration or binding, so their figures include reaching the parent.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace {
struct SignalTick {
    int Value = 0;
};
enum class ELayer { Project, Local };

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
class Service : public IService {
public:
    int Value() const override { return 1; }
};
} // namespace

static void DiSignalFiredToTenSubscribers(benchmark::State& state) {
    engine::di::SignalBus bus;
    bus.DeclareSignal<SignalTick>();
    int sum = 0;
    std::vector<engine::rx::DisposablePtr> subs;
    // The lambdas write to sum by reference, so sum is declared before subs and outlives the
    // subscriptions. Each Fire adds 1 ten times.
    for (int i = 0; i < 10; ++i) subs.push_back(bus.Subscribe<SignalTick>([&sum](const SignalTick& s) { sum += s.Value; }));
    for (auto _ : state) bus.Fire(SignalTick{1});
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(DiSignalFiredToTenSubscribers);

static void DiSignalWithIdFiredThroughChildBus(benchmark::State& state) {
    engine::di::SignalBus project;
    project.DeclareSignal<SignalTick>({.Identifier = ELayer::Project});
    // The child keeps a pointer to project, which must outlive it. Only project declares the
    // signal, under ELayer::Project, so Subscribe and Fire on the child both pass that identifier.
    engine::di::SignalBus scene({}, &project);
    int sum = 0;
    std::vector<engine::rx::DisposablePtr> subs;
    for (int i = 0; i < 10; ++i)
        subs.push_back(scene.Subscribe<SignalTick>([&sum](const SignalTick& s) { sum += s.Value; }, ELayer::Project));
    for (auto _ : state) scene.Fire(SignalTick{1}, ELayer::Project);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(DiSignalWithIdFiredThroughChildBus);

static void DiResolveSingleFromParent(benchmark::State& state) {
    engine::di::Container project("Project");
    project.Bind<IService>().To<Service>().AsSingle();
    // The scene container has no binding of its own, so IService can only come from its parent.
    engine::di::Container scene("Scene", &project);
    for (auto _ : state) benchmark::DoNotOptimize(&scene.Resolve<IService>());
}
BENCHMARK(DiResolveSingleFromParent);
