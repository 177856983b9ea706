/*
 * Runs an Application on a HeadlessPlatform and checks what happens in a frame and in which order.
 * Handlers added per EFrameStage, along with timers, tweens and scene loads, write to local logs
 * and counters that are compared after RunFrame or Run. The platform stands in for the window:
 * tests feed it taps, sizes, insets and suspension, and read back how often it presented. Frame
 * counting carries on from one Run to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"

using namespace engine;

namespace {

struct Headless {
    // The application owns the platform; this pointer only lets tests reach it and is valid as
    // long as app lives. It must be declared before app, whose initialiser takes it over.
    HeadlessPlatform* platform = new HeadlessPlatform();
    Application app{std::unique_ptr<IPlatform>(platform), ApplicationDesc{.Seed = 1u, .DataDirectory = "", .Scenes = {}}};
};

class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void Update() override { _log.push_back("Behaviours"); }

private:
    std::vector<std::string>& _log;
};

} // namespace

TEST(ApplicationTest, FrameRunsEveryStageInOrderAndEngineStepsInTheirStages) {
    // Declared before h so that it outlives the component and the handlers that refer to it.
    std::vector<std::string> log;
    Headless h;
    Scene& scene = h.app.Scenes().CreateScene("S");
    scene.CreateGameObject("R").AddComponent<Recorder>(log);
    // Handlers are added from the last stage to the first, so the expected order cannot come from
    // the order of adding.
    for (int s = static_cast<int>(EFrameStage::Count) - 1; s >= 0; --s) {
        const auto stage = static_cast<EFrameStage>(s);
        // The stage is captured by value because the loop variable is gone by the time the handler
        // runs.
        h.app.AddFrameHandler(stage, [&log, stage] { log.push_back(ToString(stage)); });
    }
    h.app.GetScheduler().NextFrame([&] { log.push_back("timer"); });
    float value = 0.0f;
    h.app.Tweens().To([&] { return value; }, [&](float v) { value = v; log.push_back("tween"); }, 1.0f, 10.0f);

    h.app.RunFrame();
    // The engine's own step comes before the handlers of its stage: the first "Behaviours" is the
    // component's Update and the second the handler, and likewise "timer" precedes "Scheduler" and
    // "tween" precedes "Tweens".
    const std::vector<std::string> expected{"PlatformEvents", "Input", "UiEvents", "Behaviours", "Behaviours",
                                            "Tickables", "timer", "Scheduler", "tween", "Tweens",
                                            "AsyncOperations", "Physics", "EndOfFrame", "Render"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(h.app.GetTime().FrameCount(), 1);
    EXPECT_FLOAT_EQ(h.app.GetTime().DeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(h.platform->PresentCount(), 1);
}

TEST(ApplicationTest, DestroyedObjectsGoAtEndOfFrameAfterLaterStagesSawThem) {
    Headless h;
    GameObject& go = h.app.Scenes().CreateScene("S").CreateGameObject("Doomed");
    Ref<GameObject> ref(go);
    bool seenInPhysics = false;
    h.app.AddFrameHandler(EFrameStage::Tickables, [&] {
        // Destroy only schedules the removal: the reference still holds in Physics, later in this
        // frame, and is empty by Render.
        if (ref) Destroy(*ref);
    });
    h.app.AddFrameHandler(EFrameStage::Physics, [&] { seenInPhysics = static_cast<bool>(ref); });
    h.app.AddFrameHandler(EFrameStage::Render, [&] { EXPECT_FALSE(ref); });
    h.app.RunFrame();
    EXPECT_TRUE(seenInPhysics);
    EXPECT_FALSE(ref);
}

TEST(ApplicationTest, HandlersAddedOrRemovedDuringAStageWaitOrStopAtOnce) {
    Headless h;
    std::vector<std::string> log;
    int second = 0;
    h.app.AddFrameHandler(EFrameStage::Tickables, [&] {
        log.push_back("first");
        // The id is captured by reference, as it is assigned only after this handler is added. The
        // second handler is removed before its turn in the first frame, so it never logs.
        h.app.RemoveFrameHandler(second);
        // The log has one entry only in the first frame, so a single handler is added; it first
        // runs in the second frame.
        if (log.size() == 1) h.app.AddFrameHandler(EFrameStage::Tickables, [&] { log.push_back("added"); });
    });
    second = h.app.AddFrameHandler(EFrameStage::Tickables, [&] { log.push_back("second"); });
    h.app.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    h.app.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
    // Count is the number of stages and not a stage itself, so it is refused.
    EXPECT_THROW(h.app.AddFrameHandler(EFrameStage::Count, [] {}), std::out_of_range);
}

TEST(ApplicationTest, InjectedTapIsPressedInItsFrameAndReleasedInTheNext) {
    Headless h;
    std::vector<std::string> seen;
    h.app.AddFrameHandler(EFrameStage::Input, [&] {
        const Input& in = h.app.GetInput();
        if (in.GetMouseButtonDown(0)) seen.push_back("down " + std::to_string(static_cast<int>(in.MousePosition().x)));
        if (in.GetMouseButtonUp(0)) seen.push_back("up");
    });
    h.platform->QueueTap({120, 300});
    // One queued tap covers two frames, the press and then the release; the third frame shows that
    // nothing follows.
    h.app.Run(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 120", "up"}));
    EXPECT_EQ(h.app.GetInput().ViewportSize(), glm::ivec2(1080, 1920));
}

TEST(ApplicationTest, RunStopsAtTheFrameLimitOrWhenQuitIsRequested) {
    Headless h;
    EXPECT_EQ(h.app.Run(5), 5);
    h.app.AddFrameHandler(EFrameStage::Tickables, [&] {
        // Five frames have already run, so the count reaches 8 in the third frame of the next Run.
        // That frame is still finished and counted, hence 3.
        if (h.app.GetTime().FrameCount() == 8) h.app.Quit();
    });
    EXPECT_EQ(h.app.Run(), 3);
    EXPECT_TRUE(h.platform->QuitRequested());
}

TEST(ApplicationTest, SuspendedPlatformSkipsRenderingButKeepsTheFrameGoing) {
    Headless h;
    int renders = 0, ticks = 0;
    h.app.AddFrameHandler(EFrameStage::Render, [&] { ++renders; });
    h.app.AddFrameHandler(EFrameStage::Tickables, [&] { ++ticks; });
    h.platform->SetSuspended(true);
    h.app.Run(2);
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(h.platform->PresentCount(), 0);
}

TEST(ApplicationTest, SceneLoadCompletesInTheAsyncStageOfTheThirdFrame) {
    Headless h;
    h.app.Scenes().RegisterScene("Level_0", [](Scene& scene) { scene.CreateGameObject("Track"); });
    auto op = h.app.Scenes().LoadSceneAsync("Level_0");
    long long completedFrame = 0;
    op->OnCompleted([&](AsyncOperation&) { completedFrame = h.app.GetTime().FrameCount(); });
    // One frame more than needed, so a completion that came a frame late would show up as 4.
    h.app.Run(4);
    EXPECT_EQ(completedFrame, 3);
    EXPECT_EQ(h.app.Scenes().GetActiveScene()->Name(), "Level_0");
}

namespace {

TEST(ApplicationTest, ThePlatformsSafeAreaReachesTheFramesInputAsFractionsOfTheViewport) {
    Headless h;
    h.platform->SetDrawableSize({1000, 2000});
    h.platform->SetSafeArea({.Left = 100, .Top = 200, .Right = 50, .Bottom = 100});
    h.app.RunFrame();
    const SafeAreaInsets& insets = h.app.GetInput().SafeArea();
    EXPECT_EQ(insets, (SafeAreaInsets{.Left = 100, .Top = 200, .Right = 50, .Bottom = 100}));
    // Left gives 100 / 1000 = 0.1 and Bottom 100 / 2000 = 0.05, so y is measured from the bottom.
    // The maximum is 1 - 50 / 1000 = 0.95 and 1 - 200 / 2000 = 0.9.
    EXPECT_EQ(insets.MinFraction({1000, 2000}), glm::vec2(0.1f, 0.05f));
    EXPECT_EQ(insets.MaxFraction({1000, 2000}), glm::vec2(0.95f, 0.9f));

    // Insets that leave nothing of an axis (or are not numbers) count as none on that axis;
    // negative ones as zero.
    struct Case {
        SafeAreaInsets Insets;
        glm::vec2 Min, Max;
    };
    // In the first case left and right add up to the full width of 1000, so x falls back to 0 and
    // 1 while y keeps its bottom inset of 0.05. Each axis is judged by itself.
    const Case cases[] = {
        {{.Left = 600, .Top = 0, .Right = 400, .Bottom = 100}, {0.0f, 0.05f}, {1.0f, 1.0f}},
        {{.Left = -20, .Top = 2500, .Right = 0, .Bottom = 0}, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {{.Left = std::nanf(""), .Top = 0, .Right = 0, .Bottom = 0}, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Insets.MinFraction({1000, 2000}), c.Min);
        EXPECT_EQ(c.Insets.MaxFraction({1000, 2000}), c.Max);
    }
}

} // namespace
