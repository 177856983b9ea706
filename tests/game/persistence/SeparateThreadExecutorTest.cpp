/*
 * Runs DefaultSeparateThreadExecutor with real threads. Execute starts the work on another thread,
 * and a routine in the FrameRoutineRunner hands the result back, so continuations run on the
 * thread that calls Update. Each test therefore starts its work first, then pumps frames until the
 * runner is idle, and only then looks at the results. The last test puts the threaded store on top
 * of three such executors.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <pthread.h>
#include <sched.h>
#include <thread>

#include "RecordFixtures.h"
#include "support/ScratchDirectory.h"
#include "engine/core/Log.h"
#include "services/Storage/DefaultSeparateThreadExecutor.h"
#include "services/Storage/ThreadedLocalStorageDao.h"

using namespace Utils::SeparateThreadExecutor;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

// Pumps the frame loop until its routines are done (or a generous time has passed).
void RunFramesUntilIdle(FrameRoutineRunner& runner) {
    // On a timeout the function returns quietly, so a stuck routine shows up in the caller's
    // checks instead of hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (runner.ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        runner.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace

TEST(DefaultSeparateThreadExecutorTest, WorkRunsOnAnIdleThreadAndTheResultOnTheFrameLoop) {
    FrameRoutineRunner runner;
    DefaultSeparateThreadExecutor<std::string> executor(runner);
    std::thread::id workThread;
    int policy = -1;
    std::vector<std::pair<std::string, std::thread::id>> delivered;
    executor.Execute(
        [&] {
            workThread = std::this_thread::get_id();
            sched_param parameters{};
            // Asked from inside the work, because the scheduling policy belongs to the thread that
            // runs it.
            pthread_getschedparam(pthread_self(), &policy, &parameters);
            return std::string("done");
        },
        [&](std::string result) { delivered.emplace_back(result, std::this_thread::get_id()); });
    RunFramesUntilIdle(runner);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, "done");
    EXPECT_EQ(delivered[0].second, std::this_thread::get_id());
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_EQ(policy, SCHED_IDLE);
    // One more frame shows that the result is not delivered a second time.
    runner.Update();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST(DefaultSeparateThreadExecutorTest, FailuresGoToTheErrorActionOrTheLog) {
    FrameRoutineRunner runner;
    DefaultSeparateThreadExecutor<int> typed(runner);
    DefaultSeparateThreadExecutor<> untyped(runner);
    std::string failure;
    bool continued = false;
    // The return type is spelled out because a lambda that only throws would be deduced as void.
    typed.Execute([]() -> int { throw std::runtime_error("disk full"); }, [&](int) { continued = true; },
                  [&](const std::string& text) { failure = text; });
    engine::LogCapture log;
    // Without an error action the exception's text goes to the log. The typed failure above has
    // one and is not logged, hence the single error below.
    untyped.Execute([] { throw std::runtime_error("no space"); }, [&] { continued = true; });
    RunFramesUntilIdle(runner);
    EXPECT_FALSE(continued);
    EXPECT_EQ(failure, "disk full");
    EXPECT_TRUE(log.Contains("no space"));
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(DefaultSeparateThreadExecutorTest, DisposeCancelsTheLastContinuationOnly) {
    FrameRoutineRunner runner;
    DefaultSeparateThreadExecutor<> executor(runner);
    int first = 0, second = 0, work = 0;
    // Atomic, because the two pieces of work may run on different threads at once.
    std::atomic<int> ran{0};
    executor.Execute([&] { ++ran; }, [&] { ++first; });
    executor.Execute([&] { ++ran; }, [&] { ++second; });
    // Dispose drops only the continuation of the latest Execute, not its work: ran ends at 2,
    // first at 1 and second at 0.
    executor.Dispose();
    RunFramesUntilIdle(runner);
    work = ran.load();
    EXPECT_EQ(work, 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(DefaultSeparateThreadExecutorTest, AThreadedStoreOnRealThreadsEndsWithTheLastRecord) {
    ScratchDirectory dir;
    FrameRoutineRunner runner;
    auto strings = std::make_shared<DefaultSeparateThreadExecutor<std::string>>(runner);
    auto bytes = std::make_shared<DefaultSeparateThreadExecutor<KelvUtils::DataPoolPtr>>(runner);
    auto files = std::make_shared<DefaultSeparateThreadExecutor<>>(runner);
    Utils::ThreadLocalStorage::ThreadedLocalStorageDao<CommonGameData> dao(*strings, *bytes, *files, engine::PersistentDataPath(dir.Text()),
                                                                           "record");
    engine::LogCapture log;
    for (int coins = 1; coins <= 50; ++coins) {
        auto record = std::make_shared<CommonGameData>();
        record->GameData.ReferenceGameData.Coins->SetValue(coins);
        dao.Save(record);
        // A frame after every seventh save lets finished steps of earlier saves mix with new ones;
        // for 50 saves that makes seven frames.
        if (coins % 7 == 0) runner.Update();
    }
    RunFramesUntilIdle(runner);
    auto loaded = dao.Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GameData.ReferenceGameData.Coins->Value(), 50);
    EXPECT_FALSE(dao.SaveInProgress());
    // Every buffer has come back, whether its save was written or dropped.
    EXPECT_EQ(dao.FreePoolCount(), dao.PoolCount());
    // How many saves reach the disk depends on timing, so only the lower bound and the last record
    // are fixed.
    EXPECT_GE(dao.CompletedWriteCount(), 1u);
    EXPECT_EQ(log.Lines().size(), 0u);
}
