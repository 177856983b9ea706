/*
 * Exercises scene loading and unloading spread over frames, and the building of objects from
 * templates. Builders are registered by name and run when a load completes; AdvanceAsyncOperations
 * moves pending work on by one frame, so the tests decide exactly when that happens. The returned
 * operation reports progress, failure and the scene, while the counters in Scenes show when
 * objects were really built or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

class Marker : public Behaviour {
public:
    // The counter belongs to the caller and has to outlive the marker; null means that nothing is
    // counted.
    explicit Marker(int* destroyed = nullptr) : _destroyed(destroyed) {}
    void OnDestroy() override {
        if (_destroyed) ++*_destroyed;
    }

private:
    int* _destroyed;
};

// The counters come before the manager so that they still exist while its destruction tears down
// the remaining markers. The builders capture this, so a Scenes must stay where it was
// constructed.
struct Scenes {
    int builds = 0;
    int destroyed = 0;
    SceneManager manager{SceneManagerDesc{.LoadFrames = 3, .UnloadFrames = 2}};
    Scenes() {
        for (const char* name : {"Loading", "Level_0"})
            manager.RegisterScene(name, [this](Scene& scene) {
                ++builds;
                scene.CreateGameObject(scene.Name() + " root").AddComponent<Marker>(&destroyed);
            });
    }
};

} // namespace

TEST(SceneManagerTest, AdditiveLoadCompletesOverFramesWithRisingProgress) {
    Scenes s;
    auto op = s.manager.LoadSceneAsync("Level_0", ELoadSceneMode::Additive);
    int completions = 0;
    op->OnCompleted([&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.GetScene()->IsLoaded());
    });
    EXPECT_EQ(op->Progress(), 0.0f);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        // Checked before each step: after two of the three frames the load is still pending and
        // nothing has been built, so the builder runs within the third.
        EXPECT_FALSE(op->IsDone());
        EXPECT_EQ(s.builds, 0);
        s.manager.AdvanceAsyncOperations();
        progress.push_back(op->Progress());
    }
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(completions, 1);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_EQ(s.builds, 1);
    // No scene existed before, so even an additive load makes its scene the active one.
    EXPECT_EQ(s.manager.GetActiveScene(), op->GetScene());
    EXPECT_NE(s.manager.FindObjectOfType<Marker>(), nullptr);
}

TEST(SceneManagerTest, UnloadDestroysTheSceneObjectsWhenItCompletes) {
    Scenes s;
    Scene& loading = s.manager.CreateScene("Loading");
    auto load = s.manager.LoadSceneAsync("Level_0", ELoadSceneMode::Additive);
    for (int i = 0; i < 3; ++i) s.manager.AdvanceAsyncOperations();
    Scene& level = *load->GetScene();
    EXPECT_EQ(s.manager.GetActiveScene(), &loading); // additive: the first scene stays active
    EXPECT_TRUE(s.manager.SetActiveScene(level));

    auto unload = s.manager.UnloadSceneAsync(level);
    // The scene stops counting as loaded at the request itself, but its objects live until the
    // second frame, when destroyed becomes 1.
    EXPECT_FALSE(level.IsLoaded());
    EXPECT_EQ(s.manager.SceneCount(), 1);
    s.manager.AdvanceAsyncOperations();
    EXPECT_EQ(unload->Progress(), 0.5f);
    EXPECT_EQ(s.destroyed, 0);
    s.manager.AdvanceAsyncOperations();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(s.destroyed, 1);
    // The finished load operation reads null for its scene now, instead of keeping a pointer to a
    // destroyed one.
    EXPECT_EQ(load->GetScene(), nullptr);
    EXPECT_EQ(s.manager.GetActiveScene(), &loading);

    LogCapture capture;
    // The scene that holds the kept objects cannot be unloaded; the request fails at once and logs
    // an error.
    auto again = s.manager.UnloadSceneAsync(s.manager.KeptScene());
    EXPECT_TRUE(again->Failed());
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(SceneManagerTest, UnknownSceneFailsTheOperationAndLogs) {
    Scenes s;
    LogCapture capture;
    auto op = s.manager.LoadSceneAsync("Nowhere", ELoadSceneMode::Additive);
    // Failed without a single advance, and with progress at 1, so code that waits for the
    // operation does not hang.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_EQ(capture.ErrorCount(), 1);
    bool called = false;
    // Registered after completion, the callback runs immediately instead of being lost.
    op->OnCompleted([&](AsyncOperation&) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(s.manager.SceneCount(), 0);
}

TEST(SceneManagerTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
    Scenes s;
    Scene& first = s.manager.CreateScene("First");
    GameObject& kept = first.CreateGameObject("Kept");
    kept.AddComponent<Marker>(&s.destroyed);
    Ref<GameObject> keptRef(kept);
    Ref<GameObject> lost(first.CreateGameObject("Lost"));
    s.manager.DontDestroyOnLoad(kept);

    // With no mode given, the load replaces the open scenes.
    auto op = s.manager.LoadSceneAsync("Level_0");
    for (int i = 0; i < 3; ++i) s.manager.AdvanceAsyncOperations();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(keptRef->GetScene(), &s.manager.KeptScene());
    EXPECT_EQ(s.manager.SceneCount(), 1);
    EXPECT_EQ(s.manager.GetActiveScene()->Name(), "Level_0");
    // One marker is on the kept object and one comes from Level_0's builder: the search covers the
    // kept scene, although SceneCount leaves it out.
    EXPECT_EQ(s.manager.FindObjectsOfType<Marker>().size(), 2u);
}

TEST(SceneManagerTest, BuilderFailureFailsTheLoadAndLeavesNoScene) {
    SceneManager manager;
    manager.RegisterScene("Broken", [](Scene& scene) {
        // An object exists before the throw, so the failed load has a half-built scene to remove.
        scene.CreateGameObject("Half");
        throw std::runtime_error("missing asset");
    });
    LogCapture capture;
    auto op = manager.LoadSceneAsync("Broken");
    for (int i = 0; i < 3; ++i) manager.AdvanceAsyncOperations();
    EXPECT_TRUE(op->Failed());
    EXPECT_TRUE(capture.Contains("missing asset"));
    EXPECT_EQ(manager.SceneCount(), 0);
    EXPECT_THROW(manager.RegisterScene("", [](Scene&) {}), std::invalid_argument);
}

TEST(SceneManagerTest, UnloadUnusedAssetsRunsHandlersWhenItCompletes) {
    SceneManager manager;
    int purges = 0;
    manager.AddUnusedAssetsHandler([&] { ++purges; });
    auto op = manager.UnloadUnusedAssetsAsync();
    EXPECT_FALSE(op->IsDone());
    manager.AdvanceAsyncOperations();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(purges, 1);
}

TEST(TemplateTest, InstantiateBuildsUnderParentOrInTheActiveScene) {
    SceneManager manager;
    Scene& scene = manager.CreateScene("S");
    // A template is a callable that builds a whole tree and returns one component of it; the
    // parent it passes on is null when Instantiate is given none.
    Template<Marker> tile = [&](Transform* parent) -> Marker& {
        GameObject& root = manager.CreateObject(parent, "Tile");
        root.CreateChild("Body").CreateChild("Label");
        return root.AddComponent<Marker>();
    };
    Marker& a = Instantiate(tile);
    EXPECT_EQ(a.GetGameObject().GetScene(), &scene);
    EXPECT_EQ(scene.RootCount(), 1);
    Marker& b = Instantiate(tile, &a.GetTransform());
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
    EXPECT_NE(&a, &b);
    // An empty template is refused with an exception.
    EXPECT_THROW(Instantiate(Template<Marker>{}), std::invalid_argument);
}
