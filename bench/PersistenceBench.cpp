// Progress record storage: one durable save, one load, a burst of threaded saves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "kelvutils/Dao/LocalStorageDao.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/Storage/DefaultSeparateThreadExecutor.h"
#include "services/Storage/ThreadedLocalStorageDao.h"

using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

// A temporary directory with a random suffix, created for one benchmark run and removed with its
// contents afterwards, so runs do not find each other's files.
class BenchDirectory {
public:
    BenchDirectory() {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() / ("pippath-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~BenchDirectory() {
        // The overload with an error code does not report a failed removal by throwing, which
        // would end the program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    std::string Text() const { return _path.string() + "/"; }

private:
    std::filesystem::path _path;
};

// Builds a new record on each call. The remainder keeps the level index between 0 and 8 for
// non-negative coins: 1250 coins give level 8.
std::shared_ptr<CommonGameData> Record(int coins) {
    auto record = std::make_shared<CommonGameData>();
    record->GameData.ValueGameData.UpdateVersionShot = 30;
    record->GameData.ReferenceGameData.Coins->SetValue(coins);
    record->GameData.ReferenceGameData.CurrentLevelIndex->SetValue(coins % 9);
    return record;
}

// Includes the file and directory syncs: wall time is what the main thread waits.
void BM_LocalStorageDaoSave(benchmark::State& state) {
    BenchDirectory dir;
    KelvUtils::Dao::LocalStorageDao<CommonGameData> dao(engine::PersistentDataPath(dir.Text()), "commonPlayerData");
    // The record is built once outside the loop, so only Save is timed.
    auto record = Record(1);
    for (auto _ : state) dao.Save(record);
}
// Time spent waiting for the disk does not count as CPU time, so the measurement uses the wall
// clock. Seven repetitions are reduced to aggregates such as the mean and median, because disk
// timings scatter.
BENCHMARK(BM_LocalStorageDaoSave)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_LocalStorageDaoLoad(benchmark::State& state) {
    BenchDirectory dir;
    KelvUtils::Dao::LocalStorageDao<CommonGameData> dao(engine::PersistentDataPath(dir.Text()), "commonPlayerData");
    // Load needs a stored record, so one is saved before timing starts.
    dao.Save(Record(1250));
    for (auto _ : state) benchmark::DoNotOptimize(dao.Load());
}
BENCHMARK(BM_LocalStorageDaoLoad)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// 100 saves in one frame, then frames (one every 100 µs) until every write is done. The
// "writes" counter is the number of file write sequences that the burst caused.
void BM_ThreadedSaveBurst100(benchmark::State& state) {
    using namespace Utils::SeparateThreadExecutor;
    BenchDirectory dir;
    // The runner comes first because the three executors work on it, and the dao last because it
    // is given the executors. Destruction in reverse order takes the dao down before what it uses.
    FrameRoutineRunner runner;
    auto strings = std::make_shared<DefaultSeparateThreadExecutor<std::string>>(runner);
    auto bytes = std::make_shared<DefaultSeparateThreadExecutor<KelvUtils::DataPoolPtr>>(runner);
    auto files = std::make_shared<DefaultSeparateThreadExecutor<>>(runner);
    Utils::ThreadLocalStorage::ThreadedLocalStorageDao<CommonGameData> dao(*strings, *bytes, *files, engine::PersistentDataPath(dir.Text()),
                                                                           "commonPlayerData");
    uint64_t bursts = 0;
    const uint64_t writesBefore = dao.CompletedWriteCount();
    for (auto _ : state) {
        // Each save gets its own record, with coins from 0 to 99, so building the records is part
        // of the measured time.
        for (int i = 0; i < 100; ++i) dao.Save(Record(i));
        // Update drives the pending routines from this thread. The burst ends when none is active,
        // so the next one starts with nothing left over.
        while (runner.ActiveCount() > 0) {
            runner.Update();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ++bursts;
    }
    // The counter is an average per burst: 12 completed writes over 4 bursts give 3. Subtracting
    // the earlier count leaves out any writes made before the loop.
    state.counters["writes"] = benchmark::Counter(static_cast<double>(dao.CompletedWriteCount() - writesBefore) / static_cast<double>(bursts));
    state.counters["pools"] = static_cast<double>(dao.PoolCount());
}
BENCHMARK(BM_ThreadedSaveBurst100)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
