/*
 * Drives whole transitions through SceneLoadingManager and checks what they leave behind: loaded
 * scenes, fades, context runs and errors. The fixture plays the surrounding game: scene builders
 * count their runs and may add a context object, while a subscriber to the black screen signal
 * calls its completion once the fade's duration has passed. LoadScene only starts a transition, so
 * the tests run frames afterwards, mostly 200 at a time, and then read the recorded vectors.
 * Splash is loaded during setup, so a transition has a scene to replace.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "services/Uid/UidGenerator.h"
#include "shell/Context/SceneContext.h"
#include "shell/SceneLoading/ProjectWindowBack.h"
#include "shell/SceneLoading/SceneLoadingManager.h"
#include "game/signals/SignalBlackScreen.h"

namespace {

using Runtime::Context::SceneContext;
using Runtime::Services::SceneLoading::EScene;
using Runtime::Services::SceneLoading::ProjectWindowBack;
using Runtime::Services::SceneLoading::SceneLoadingManager;
using Signals::SignalBlackScreen;

// Records the frame at which it runs, as a scene's only installer.
struct RecordingInstaller final : engine::di::IInstaller {
    // The list and the application are held by reference and must be valid whenever
    // InstallBindings runs; the name is the installer's own copy.
    RecordingInstaller(std::vector<std::pair<std::string, long long>>& runs, std::string name, engine::Application& app)
        : Runs(runs), Name(std::move(name)), App(app) {}
    void InstallBindings(engine::di::Container&) override { Runs.emplace_back(Name, App.GetTime().FrameCount()); }
    std::vector<std::pair<std::string, long long>>& Runs;
    std::string Name;
    engine::Application& App;
};

// The project context, a black screen that completes its fades on time, and scenes that carry
// a context object (or none).
class SceneLoadingPipelineTest : public ::testing::Test {
protected:
    // One black screen signal as received, stamped with the frame and time of its arrival so that
    // tests can measure the gaps between steps.
    struct Fade {
        bool IsShow;
        float Duration;
        glm::vec4 Color;
        long long Frame;
        double Time;
    };

    SceneLoadingPipelineTest() : app(std::make_unique<engine::HeadlessPlatform>()) {
        // The installer must have run before the first bus() call, which resolves the signal bus
        // from this container.
        project.AddInstaller<engine::di::SignalBusInstaller>();
        project.Run();
        bus().DeclareSignal<SignalBlackScreen>();
        bus().Subscribe<SignalBlackScreen>([this](const SignalBlackScreen& s) {
            fades.push_back({s.IsShow, s.Duration, s.ChangeColor, app.GetTime().FrameCount(), app.GetTime().TimeSinceStart()});
            if (!s.Complete) return;
            // The handler has returned by the time the timer fires and s is only a reference, so
            // the completion is copied into the callback.
            pending.push_back(app.GetScheduler().AfterSeconds(s.Duration, [this, complete = s.Complete] {
                fadeEnds.push_back(app.GetTime().TimeSinceStart());
                complete();
            }));
        });
        AddScene("Splash", "");
        AddScene("LoadingScene", "");
        AddScene("Level_0", SceneLoadingManager::GAME_CONTEXT);
        AddScene("MainMenu", SceneLoadingManager::MENU_CONTEXT);
        // Differs from MainMenu only in case and carries the game context, so a choice that
        // ignored case would look for the menu context here and find none.
        AddScene("mainmenu", SceneLoadingManager::GAME_CONTEXT);
        AddScene("NoContext", "");
        app.Scenes().LoadSceneAsync("Splash");
        // Loading is asynchronous; these frames let Splash finish before the test body starts.
        RunFrames(4);
    }

    engine::di::SignalBus& bus() { return project.GetContainer().Resolve<engine::di::SignalBus>(); }

    void AddScene(const std::string& name, const std::string& contextName) {
        // The builder runs on each load and not at registration, so builds counts loads. It
        // outlives this call, which is why both names are captured by value.
        app.Scenes().RegisterScene(name, [this, name, contextName](engine::Scene& scene) {
            ++builds[name];
            scene.CreateGameObject(name + " content");
            if (contextName.empty()) return;
            // The context step finds a context by this object's name, so the name decides whether
            // a transition can pass that step.
            auto& context = scene.CreateGameObject(contextName).AddComponent<SceneContext>(project, app, false);
            context.AddInstaller<RecordingInstaller>(contextRuns, name, app);
        });
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    }

    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < app.Scenes().SceneCount(); ++i) names.push_back(app.Scenes().GetSceneAt(i).Name());
        return names;
    }

    engine::Application app;
    engine::di::Context project{{.Name = "Project"}};
    std::vector<Fade> fades;
    std::vector<double> fadeEnds;
    std::vector<engine::rx::DisposablePtr> pending;
    std::map<std::string, int> builds;
    std::vector<std::pair<std::string, long long>> contextRuns;
};

TEST_F(SceneLoadingPipelineTest, TransitionFadesInBrieflySwapsScenesRunsContextAndFadesOutAFewFramesLater) {
    SceneLoadingManager manager(bus(), app);
    ASSERT_EQ(manager.CurrentScene(), "Splash");
    const double start = app.GetTime().TimeSinceStart();
    manager.LoadScene("Level_0");
    EXPECT_EQ(manager.CurrentScene(), "Level_0"); // named the target from the start

    ASSERT_EQ(fades.size(), 1u);
    EXPECT_TRUE(fades[0].IsShow);
    EXPECT_FLOAT_EQ(fades[0].Duration, ProjectWindowBack::FadeInSeconds);
    EXPECT_EQ(fades[0].Color, glm::vec4(0.0f));

    long long finishedFrame = -1;
    // Stepping one frame at a time gives the exact finishing frame. The cap ends the loop if the
    // transition hangs; finishedFrame then stays -1 and the check below fails.
    for (int i = 0; i < 200 && finishedFrame < 0; ++i) {
        app.RunFrame();
        if (manager.LatestProcessor()->IsFinished()) finishedFrame = app.GetTime().FrameCount();
    }
    ASSERT_EQ(fadeEnds.size(), 1u);
    // A timer can fire only when a frame runs, so the fade may end up to one frame of 1/60 s late;
    // the tiny extra term absorbs rounding.
    EXPECT_NEAR(fadeEnds[0] - start, ProjectWindowBack::FadeInSeconds, 1.0 / 60 + 1e-6);
    ASSERT_EQ(contextRuns.size(), 1u);
    EXPECT_EQ(contextRuns[0].first, "Level_0");
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_FALSE(fades[1].IsShow);
    EXPECT_FLOAT_EQ(fades[1].Duration, ProjectWindowBack::FadeOutSeconds);
    // Counted in frames, not seconds: a context run in frame 40 puts the fade-out signal in frame
    // 40 + ContextDelayFrames, and the chain finishes one frame after that signal.
    EXPECT_EQ(fades[1].Frame - contextRuns[0].second, SceneLoadingManager::ContextDelayFrames);
    EXPECT_EQ(finishedFrame, fades[1].Frame + 1);
    // Both Splash and the intermediate LoadingScene must have been unloaded by now.
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Level_0"});
    EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "Level_0");
}

TEST_F(SceneLoadingPipelineTest, MenuKeyRunsMenuContextAndAKeyDifferingInCaseRunsGameContext) {
    SceneLoadingManager manager(bus(), app);
    manager.LoadScene(EScene::MainMenu);
    // The first transition has to end here, because a request made while it was running would be
    // refused.
    RunFrames(200);
    manager.LoadScene("mainmenu");
    RunFrames(200);
    // Two runs mean both lookups succeeded; a wrong context name would have stopped that chain
    // without adding an entry.
    ASSERT_EQ(contextRuns.size(), 2u);
    EXPECT_EQ(contextRuns[0].first, "MainMenu");
    EXPECT_EQ(contextRuns[1].first, "mainmenu");
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"mainmenu"});
}

TEST_F(SceneLoadingPipelineTest, MissingContextStopsTheChainWithTheBlackScreenUpAndTheSceneLoaded) {
    engine::LogCapture log;
    SceneLoadingManager manager(bus(), app);
    manager.LoadScene("NoContext");
    RunFrames(200);
    // The text also shows which context is chosen: a key that is not the menu's leads to the game
    // context.
    EXPECT_TRUE(log.Contains("[RunContextProcess] Cannot find context with name: [GAME CONTEXT]"));
    EXPECT_EQ(log.ErrorCount(), 1);
    ASSERT_EQ(fades.size(), 1u); // never faded out
    EXPECT_TRUE(manager.LatestProcessor()->HasFailed());
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"NoContext"});
}

TEST_F(SceneLoadingPipelineTest, UnknownSceneStopsTheChainAtItsLoad) {
    engine::LogCapture log;
    SceneLoadingManager manager(bus(), app);
    manager.LoadScene("Nowhere");
    RunFrames(200);
    EXPECT_TRUE(contextRuns.empty());
    // Only the fade-in was sent, since the chain never gets past the load to the context step or
    // the fade-out.
    EXPECT_EQ(fades.size(), 1u);
    EXPECT_FALSE(manager.LatestProcessor()->IsFinished());
}

TEST_F(SceneLoadingPipelineTest, ReloadingTheCurrentSceneBuildsItAfreshThroughTheLoadingScene) {
    SceneLoadingManager manager(bus(), app);
    manager.LoadScene("Level_0");
    RunFrames(200);
    auto* firstContent = app.Scenes().GetSceneByName("Level_0")->Roots().front();
    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle after
    // the reload and could not be tested.
    engine::Ref<engine::GameObject> first(firstContent);
    manager.ReloadScene();
    RunFrames(200);
    EXPECT_EQ(builds["Level_0"], 2);
    // One pass through LoadingScene for the first load and one for the reload.
    EXPECT_EQ(builds["LoadingScene"], 2);
    EXPECT_EQ(contextRuns.size(), 2u);
    EXPECT_FALSE(first); // the first build's objects are gone
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Level_0"});
}

TEST_F(SceneLoadingPipelineTest, ProgressIsZeroBeforeAnyRequestThenTheMeanOfTheTwoLoads) {
    SceneLoadingManager manager(bus(), app);
    EXPECT_EQ(manager.GetProgress(), 0.0f);
    manager.LoadScene("Level_0");
    EXPECT_EQ(manager.GetProgress(), 0.0f);
    bool sawHalf = false;
    for (int i = 0; i < 200; ++i) {
        app.RunFrame();
        // The exact comparison holds because (1 + 0) / 2 has an exact float value. It is sampled
        // after each frame because the state is passing.
        if (manager.GetProgress() == 0.5f) sawHalf = true; // loading scene done, target not started
    }
    EXPECT_TRUE(sawHalf);
    // (1 + 1) / 2 = 1, and the manager keeps reporting the last transition after it has ended.
    EXPECT_EQ(manager.GetProgress(), 1.0f);
}

TEST_F(SceneLoadingPipelineTest, RequestClearsTheIdGenerator) {
    // The generator is used without an instance, so ids drawn by earlier tests could carry over.
    // Two draws after this reset move it past 0, so getting 0 again below proves that LoadScene
    // cleared it.
    Services::Uid::UidGenerator::Clear();
    Services::Uid::UidGenerator::Next();
    Services::Uid::UidGenerator::Next();
    SceneLoadingManager manager(bus(), app);
    manager.LoadScene("Level_0");
    EXPECT_EQ(Services::Uid::UidGenerator::Next(), KelvUtils::Uid(0));
}

TEST_F(SceneLoadingPipelineTest, OpenerRunsWhenTheTransitionStarts) {
    SceneLoadingManager manager(bus(), app);
    int opened = 0;
    manager.SetBlackScreenOpener([&] { ++opened; });
    manager.LoadScene("Level_0");
    // Checked before a frame has run: the opener is called within LoadScene itself.
    EXPECT_EQ(opened, 1);
    RunFrames(200);
    EXPECT_EQ(opened, 1); // the fade-out step opens nothing
}

TEST_F(SceneLoadingPipelineTest, ARequestDuringATransitionIsRefusedAndOneAfterItsEndOrFailureRuns) {
    engine::LogCapture log;
    SceneLoadingManager manager(bus(), app);
    manager.LoadScene("Level_0");
    RunFrames(5);
    manager.LoadScene("MainMenu"); // during the fade-in
    EXPECT_TRUE(log.Contains("[SceneLoadingManager] Request for MainMenu refused: the transition to Level_0 is running"));
    // The refused request is dropped, not queued: even after the running transition has ended,
    // MainMenu is not built.
    RunFrames(200);
    EXPECT_EQ(builds["Level_0"], 1);
    // Indexing the map adds a zero entry for a scene that was never built, so absence reads as 0.
    EXPECT_EQ(builds["MainMenu"], 0);
    EXPECT_EQ(contextRuns.size(), 1u);
    ASSERT_EQ(fades.size(), 2u); // one fade-in, one fade-out
    EXPECT_EQ(manager.CurrentScene(), "Level_0");

    manager.LoadScene("NoContext"); // fails at its context
    RunFrames(200);
    // A failed chain no longer counts as running; otherwise one missing context would block later
    // requests for good.
    ASSERT_TRUE(manager.LatestProcessor()->HasFailed());
    manager.LoadScene("Level_0");
    RunFrames(200);
    EXPECT_EQ(builds["Level_0"], 2);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Level_0"});
}

} // namespace
