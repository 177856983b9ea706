/*
 * Checks the loading chain and its single steps against a headless application whose frames
 * advance only when a test asks for them. Chain tests add hand-driven steps to a LoadingProcessor,
 * start it with DoProcess and call the captured completions themselves, reading order, failure and
 * progress from local counters. Step tests call Do directly on one step and count completions
 * while frames run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "kelvutils/SceneLoading/LoadingProcessor.h"
#include "kelvutils/SceneLoading/SetActiveSceneProcess.h"
#include "kelvutils/SceneLoading/WaitFramesProcessor.h"
#include "shell/SceneLoading/DelayProcess.h"
#include "shell/SceneLoading/RunContextProcess.h"
#include "shell/SceneLoading/SignalFireProcess.h"

namespace {

using namespace KelvUtils::SceneLoading;
using namespace Runtime::Services::SceneLoading;

// A process completing through a handle the test keeps; counts its starts.
struct ManualProcess final : Process {
    // Both references must stay valid for as long as Do can run, since the process writes into the
    // test's own variables.
    explicit ManualProcess(int& starts, std::function<void()>& complete) : Starts(starts), Complete(complete) {}
    void Do(std::function<void()> onComplete) override {
        ++Starts;
        // Stored, not called: the step stays unfinished until the test invokes the handle, so the
        // chain can be inspected between steps.
        Complete = std::move(onComplete);
    }
    int& Starts;
    std::function<void()>& Complete;
};

// Reports a fixed progress and drops its completion callback. It would hold a chain forever if
// started, so it only suits tests that read progress without calling DoProcess.
struct ProgressProcess final : Process, IProgressable {
    explicit ProgressProcess(float value) : Value(value) {}
    void Do(std::function<void()>) override {}
    float Progress() const override { return Value; }
    float Value;
};

// Fails inside the starting call itself, before a completion could be reported.
struct ThrowingProcess final : Process {
    void Do(std::function<void()>) override { throw std::runtime_error("step failed"); }
};

class LoadingProcessorTest : public ::testing::Test {
protected:
    LoadingProcessorTest() : app(std::make_unique<engine::HeadlessPlatform>()) {}
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    }
    engine::Application app;
};

TEST_F(LoadingProcessorTest, RunsInOrderAndACompletionReportedTwiceStartsTheNextOnlyOnce) {
    int firstStarts = 0, secondStarts = 0;
    std::function<void()> first, second;
    LoadingProcessor processor;
    processor.AddProcess(std::make_unique<ManualProcess>(firstStarts, first))
        .AddProcess(std::make_unique<ManualProcess>(secondStarts, second));
    processor.DoProcess();
    EXPECT_EQ(firstStarts, 1);
    EXPECT_EQ(secondStarts, 0);
    first();
    // If the repeat advanced the chain, it would step past the second process and end the chain
    // before that process had completed.
    first();
    EXPECT_EQ(secondStarts, 1);
    EXPECT_FALSE(processor.IsFinished());
    second();
    EXPECT_TRUE(processor.IsFinished());
}

TEST_F(LoadingProcessorTest, ProgressIsTheMeanOfTheProgressableProcessesOnly) {
    LoadingProcessor processor;
    EXPECT_EQ(processor.Progress(), 0.0f);
    int starts = 0;
    std::function<void()> complete;
    processor.AddProcess(std::make_unique<ProgressProcess>(1.0f))
        .AddProcess(std::make_unique<ManualProcess>(starts, complete))
        .AddProcess(std::make_unique<ProgressProcess>(0.0f))
        .AddProcess(std::make_unique<SetActiveSceneProcess>(app.Scenes(), "x"));
    // (1.0 + 0.0) / 2 = 0.5. Averaging over all four, with 0 for the two that report nothing,
    // would give 0.25.
    EXPECT_FLOAT_EQ(processor.Progress(), 0.5f);
}

TEST_F(LoadingProcessorTest, AThrowingProcessStopsTheChainAndIsLogged) {
    engine::LogCapture log;
    int starts = 0;
    std::function<void()> complete;
    LoadingProcessor processor;
    processor.AddProcess(std::make_unique<ThrowingProcess>()).AddProcess(std::make_unique<ManualProcess>(starts, complete));
    // The exception does not leave this call: the processor turns it into the failed state and one
    // logged error.
    processor.DoProcess();
    EXPECT_TRUE(processor.HasFailed());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(log.Contains("step failed"));
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(LoadingProcessorTest, CompletionAfterTheProcessorIsGoneDoesNothing) {
    int starts = 0;
    std::function<void()> complete;
    {
        LoadingProcessor processor;
        processor.AddProcess(std::make_unique<ManualProcess>(starts, complete));
        processor.DoProcess();
    }
    complete(); // must not touch the destroyed processor
    // Reaching this line is the whole check; there is no value left to compare.
    SUCCEED();
}

TEST_F(LoadingProcessorTest, WaitFramesCompletesOnceAtTheEndOfTheFrameThatManyFramesLater) {
    int completions = 0;
    long long frame = -1;
    WaitFramesProcessor wait(app, 3);
    const long long start = app.GetTime().FrameCount();
    wait.Do([&] {
        ++completions;
        // Read inside the callback to pin the exact frame: a wait of 3 started at frame 0 must
        // complete at 3, and the remaining frames must add no second completion.
        frame = app.GetTime().FrameCount();
    });
    RunFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(frame, start + 3);
}

TEST_F(LoadingProcessorTest, DelayProcessCompletesAfterItsFramesAndNeverOnceDisposed) {
    int completions = 0;
    long long frame = -1;
    DelayProcess delay(app.GetScheduler(), 15);
    const long long start = app.GetTime().FrameCount();
    delay.Do([&] {
        ++completions;
        frame = app.GetTime().FrameCount();
    });
    // Twice the delay, so a step that kept repeating every 15 frames would be caught by the count.
    RunFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(frame, start + 15);

    DelayProcess disposed(app.GetScheduler(), 2);
    disposed.Dispose(); // before Do: nothing pending, still fine
    disposed.Do([&] { ++completions; });
    // This time the delay is pending, and disposing cancels it: the count stays at the 1 left by
    // the first part.
    disposed.Dispose();
    RunFrames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingProcessorTest, OpenLoadingWindowCompletesOnTheNextFrame) {
    int completions = 0;
    OpenLoadingWindowProcess process(app.GetScheduler());
    process.Do([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    app.RunFrame();
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingProcessorTest, SignalFireProcessFiresItsSignalThenCompletes) {
    struct Ping {
        int Value;
    };
    engine::di::SignalBus bus;
    bus.DeclareSignal<Ping>();
    std::vector<int> seen;
    auto subscription = bus.Subscribe<Ping>([&](const Ping& p) { seen.push_back(p.Value); });
    SignalFireProcess process(bus, Ping{7});
    bool completed = false;
    // Records whether the signal had already arrived when completion ran, which proves the order
    // and not just that both happened.
    process.Do([&] { completed = seen.size() == 1; });
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_TRUE(completed);
}

TEST_F(LoadingProcessorTest, RunContextProcessWithoutAMatchingContextThrowsItsFixedText) {
    // This test loads no scene, so no context can match. With no processor around the step, its
    // exception reaches the caller directly.
    RunContextProcess process(app.Scenes(), "[MENU CONTEXT]");
    try {
        process.Do([] {});
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[RunContextProcess] Cannot find context with name: [MENU CONTEXT]");
    }
}

} // namespace
