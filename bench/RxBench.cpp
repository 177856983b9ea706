/*
 * Times one OnNext on a subject with ten subscribers, each adding the value it receives to one
 * shared sum.
 */
#include <benchmark/benchmark.h>

#include "engine/rx/Observable.h"

static void RxSubjectToTenObservers(benchmark::State& state) {
    engine::rx::Subject<int> subject;
    int sum = 0;
    std::vector<engine::rx::DisposablePtr> subs;
    for (int i = 0; i < 10; ++i) subs.push_back(subject.Subscribe([&](const int& v) { sum += v; }));
    for (auto _ : state) subject.OnNext(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(RxSubjectToTenObservers);
