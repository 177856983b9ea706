/*
 * Exercises the life of game objects and components: hook order, activation through the hierarchy,
 * deferred and immediate destruction, lookups, ids and arena memory. Most hook tests build a
 * World, attach a Probe that writes to the World's shared log, drive the manager by hand and
 * compare the log with the expected order. StartAndUpdateBehaviours gives the start and update
 * hooks, and EndOfFrame carries out what Destroy only queued, so neither happens until a test
 * makes the call. Several tests clear the log after set-up so that only the hooks of the step
 * under test remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Records every hook as "<name>.<hook>".
class Probe : public Behaviour {
public:
    // Takes the log by reference, so probes on different objects write into one list and the order
    // between objects can be compared, not just the order within one.
    Probe(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Awake() override { _log.push_back(_name + ".Awake"); }
    void OnEnable() override { _log.push_back(_name + ".OnEnable"); }
    void Start() override { _log.push_back(_name + ".Start"); }
    void Update() override { _log.push_back(_name + ".Update"); }
    void OnDisable() override { _log.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { _log.push_back(_name + ".OnDestroy"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Carries no data or hooks; it gives the lookups a type that the objects do not already have,
// unlike Transform.
class Marker : public Component {};

// Declaration order matters twice: scene is initialised by a call on manager, so manager has to be
// constructed before it.
struct World {
    std::vector<std::string> log; // outlives the manager, whose destruction still logs
    SceneManager manager;
    Scene& scene = manager.CreateScene("Test");
};

} // namespace

TEST(BehaviourTest, LifecycleRunsAwakeEnableThenStartBeforeFirstUpdate) {
    World w;
    GameObject& go = w.scene.CreateGameObject("A");
    go.AddComponent<Probe>(w.log, "a");
    // Awake and OnEnable run inside AddComponent because the object is already active; Start is
    // held back for the manager's next pass.
    EXPECT_EQ(w.log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    w.manager.StartAndUpdateBehaviours();
    // The second pass shows that Start runs once: the first adds Start and Update, this one adds
    // Update alone.
    w.manager.StartAndUpdateBehaviours();
    EXPECT_EQ(w.log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST(BehaviourTest, AwakeWaitsForFirstActivationAndDisabledBehavioursDoNotUpdate) {
    World w;
    GameObject& go = w.scene.CreateGameObject("A");
    // Deactivated before the component is added; in the other order AddComponent would run Awake
    // and OnEnable at once.
    go.SetActive(false);
    auto& probe = go.AddComponent<Probe>(w.log, "a");
    EXPECT_TRUE(w.log.empty());
    // Disabled while its object is still inactive, which separates two conditions: Awake needs
    // only an active object, OnEnable also needs an enabled component.
    probe.SetEnabled(false);
    go.SetActive(true);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a.Awake"}));
    w.manager.StartAndUpdateBehaviours();
    // Still just the Awake entry, so a disabled behaviour is denied Start as well as Update.
    EXPECT_EQ(w.log.size(), 1u);
    probe.SetEnabled(true);
    w.manager.StartAndUpdateBehaviours();
    EXPECT_EQ(w.log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST(BehaviourTest, HierarchyActivationRunsHooksParentFirstAndSkipsSelfInactiveChildren) {
    World w;
    GameObject& root = w.scene.CreateGameObject("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& sleeping = root.CreateChild("Sleeping");
    GameObject& grandchild = child.CreateChild("Grandchild");
    root.AddComponent<Probe>(w.log, "root");
    child.AddComponent<Probe>(w.log, "child");
    grandchild.AddComponent<Probe>(w.log, "grand");
    sleeping.AddComponent<Probe>(w.log, "sleeping");
    // This logs an OnDisable of its own, which is why the log is cleared only afterwards.
    sleeping.SetActive(false);
    w.log.clear();

    root.SetActive(false);
    EXPECT_EQ(w.log, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "grand.OnDisable"}));
    // ActiveSelf is the object's own flag and ignores the parent, while ActiveInHierarchy also
    // depends on the ancestors; switching the root off changes only the latter for those below it.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveInHierarchy());

    w.log.clear();
    child.SetActive(false); // under an inactive parent: nothing changes in the hierarchy
    EXPECT_TRUE(w.log.empty());
    root.SetActive(true);
    // Child's own flag was switched off above, so it and Grandchild stay inactive and only the
    // root hears OnEnable.
    EXPECT_EQ(w.log, (std::vector<std::string>{"root.OnEnable"}));
    EXPECT_FALSE(sleeping.ActiveInHierarchy());
}

TEST(DestroyTest, DestroyWaitsForEndOfFrameThenRefsReadNull) {
    World w;
    GameObject& root = w.scene.CreateGameObject("Root");
    GameObject& child = root.CreateChild("Child");
    root.AddComponent<Probe>(w.log, "root");
    child.AddComponent<Probe>(w.log, "child");
    // One ref each to an object, a component and a transform, two of them on the child: destroying
    // the root has to clear refs to its whole subtree.
    Ref<GameObject> rootRef(root);
    Ref<Probe> childProbe(child.GetComponent<Probe>());
    Ref<Transform> childTransform(child.GetTransform());
    bool callbackRan = false;
    root.AddOnDestroyed([&] { callbackRan = true; });
    w.log.clear();

    Destroy(root);
    // Destroy has only queued the root: the refs still resolve and no hook has run, so code later
    // in the same frame can go on using the object.
    EXPECT_TRUE(rootRef);
    EXPECT_TRUE(childProbe);
    EXPECT_TRUE(w.log.empty());

    w.manager.EndOfFrame();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(childTransform, nullptr);
    EXPECT_TRUE(callbackRan);
    EXPECT_EQ(w.scene.RootCount(), 0);
    // Teardown runs children before parents, the opposite of activation, and each probe gets
    // OnDisable before OnDestroy.
    EXPECT_EQ(w.log, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "root.OnDisable", "root.OnDestroy"}));
    w.manager.StartAndUpdateBehaviours();
    // The count stays at four: the probes had never started, and a destroyed one gets neither
    // Start nor Update.
    EXPECT_EQ(w.log.size(), 4u);
}

TEST(DestroyTest, DestroyingAComponentKeepsItsObjectAndATransformIsRefused) {
    World w;
    GameObject& go = w.scene.CreateGameObject("A");
    auto& probe = go.AddComponent<Probe>(w.log, "a");
    Ref<Probe> ref(probe);
    Destroy(probe);
    EXPECT_EQ(go.GetComponent<Probe>(), &probe); // still there until the end of the frame
    w.manager.EndOfFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);

    // Opened before the refused call so that its error is counted. The end of the frame is run as
    // well, since a destruction that was merely delayed would show only there.
    LogCapture capture;
    Ref<Transform> transform(go.GetTransform());
    Destroy(go.GetTransform());
    w.manager.EndOfFrame();
    EXPECT_TRUE(transform);
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(DestroyTest, OnDestroyMayDestroyOthersAndDestroyImmediateActsAtOnce) {
    World w;
    GameObject& a = w.scene.CreateGameObject("A");
    GameObject& b = w.scene.CreateGameObject("B");
    Ref<GameObject> refB(b);
    // The callback runs while EndOfFrame is already working, so B is queued in the middle of that
    // pass. The same call has to pick it up, because refB is checked straight after it.
    a.AddOnDestroyed([&] { Destroy(*refB); });
    Destroy(a);
    w.manager.EndOfFrame();
    EXPECT_FALSE(refB);

    GameObject& c = w.scene.CreateGameObject("C");
    Ref<GameObject> refC(c);
    // No EndOfFrame follows: the ref reads null as soon as the call returns, and the scene has
    // dropped the root from its count.
    DestroyImmediate(c);
    EXPECT_FALSE(refC);
    EXPECT_EQ(w.scene.RootCount(), 0);
}

TEST(FindObjectTest, FindsInactiveObjectsOnlyWhenAsked) {
    World w;
    GameObject& root = w.scene.CreateGameObject("Root");
    GameObject& hidden = root.CreateChild("Hidden");
    auto& marker = hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    // Without the argument an inactive object is passed over, although its component exists;
    // passing true includes it.
    EXPECT_EQ(w.manager.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(w.manager.FindObjectOfType<Marker>(true), &marker);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 1u);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    // The search starts at the object itself, so Hidden's own transform is found before the
    // root's.
    EXPECT_EQ(hidden.GetComponentInParent<Transform>(), &hidden.GetTransform());
}

TEST(ObjectTest, InstanceIdsAreUniqueAndRefsCompareByObject) {
    World w;
    GameObject& a = w.scene.CreateGameObject("A");
    GameObject& b = w.scene.CreateGameObject("B");
    EXPECT_NE(a.InstanceId(), b.InstanceId());
    // An object and its own transform differ too, so ids are not merely unique among game objects.
    EXPECT_NE(a.InstanceId(), a.GetTransform().InstanceId());
    EXPECT_EQ(Ref<GameObject>(a), Ref<GameObject>(&a));
    EXPECT_FALSE(Ref<GameObject>(a) == Ref<GameObject>(b));
    EXPECT_FALSE(Ref<GameObject>());
    // A has no children, so even index 0 is out of range.
    EXPECT_THROW(a.GetChild(0), std::out_of_range);
}

namespace {

// Bigger than an arena block of 1 KB.
class Bulky : public Component {
public:
    char Payload[2048] = {};
};

} // namespace

TEST(ObjectArenaTest, ATreeBuiltInAnArenaLiesTogetherAndItsBlocksGoWithTheLastObject) {
    World w;
    // LiveBlocks is a static count, so the test compares with the value found here instead of
    // assuming zero.
    const size_t blocksBefore = ObjectArena::LiveBlocks();
    std::vector<GameObject*> tiles;
    GameObject* bulkyOwner = nullptr;
    {
        // Constructing the arena makes it the current one; the creation calls below use it without
        // being handed it.
        ObjectArena arena(4096);
        EXPECT_EQ(ObjectArena::Current(), &arena);
        for (int i = 0; i < 12; ++i) {
            GameObject& tile = w.scene.CreateGameObject("Tile");
            tile.CreateChild("Pivot").AddComponent<Probe>(w.log, "p" + std::to_string(i));
            tiles.push_back(&tile);
        }
        bulkyOwner = &tiles[0]->CreateChild("Bulky");
        bulkyOwner->AddComponent<Bulky>(); // too big for a block: from the heap
        EXPECT_GT(ObjectArena::LiveBlocks(), blocksBefore + 1); // 12 tiles do not fit one 4 KB block
    }
    EXPECT_EQ(ObjectArena::Current(), nullptr);
    // Made in build order, one after the other: a tile's child follows it closely.
    const auto* tile = reinterpret_cast<const char*>(tiles[1]);
    // Both addresses are viewed as bytes so that their difference is a distance in bytes, which
    // the checks below keep above 0 and under 1024.
    const auto* pivot = reinterpret_cast<const char*>(&tiles[1]->GetChild(0));
    EXPECT_GT(pivot, tile);
    EXPECT_LT(pivot - tile, 1024);
    EXPECT_NE(bulkyOwner->GetComponent<Bulky>(), nullptr);

    // Objects keep their own lifetimes: the blocks stay while anything in them lives.
    Ref<GameObject> last(tiles.back());
    // Destroys 11 of the 12 tiles. The Bulky child goes with tiles[0], so bulkyOwner must not be
    // used after this loop.
    for (size_t i = 0; i + 1 < tiles.size(); ++i) DestroyImmediate(*tiles[i]);
    ASSERT_TRUE(last);
    EXPECT_NE(last->GetChild(0).GetComponent<Probe>(), nullptr);
    // The arena itself is long closed; the one surviving tile is what keeps the count above the
    // starting value.
    EXPECT_GT(ObjectArena::LiveBlocks(), blocksBefore);
    DestroyImmediate(*last);
    EXPECT_FALSE(last);
    EXPECT_EQ(ObjectArena::LiveBlocks(), blocksBefore);
}

TEST(ObjectArenaTest, ArenasNestAndObjectsMadeAfterTheLastCloseComeFromTheHeap) {
    World w;
    // A scene with more roots than a small list holds: its list is on the heap, not in a block.
    for (int i = 0; i < 5; ++i) w.scene.CreateGameObject("Before");
    const size_t blocksBefore = ObjectArena::LiveBlocks();
    {
        ObjectArena outer;
        w.scene.CreateGameObject("InOuter");
        {
            ObjectArena inner;
            EXPECT_EQ(ObjectArena::Current(), &inner);
            // Created and destroyed inside the inner arena, which leaves that arena open with a
            // block that holds no live object.
            DestroyImmediate(w.scene.CreateGameObject("InInner"));
            EXPECT_EQ(ObjectArena::LiveBlocks(), blocksBefore + 2); // the open arena keeps its block
        }
        EXPECT_EQ(ObjectArena::LiveBlocks(), blocksBefore + 1); // closed with nothing in it: freed
        // Closing the inner arena makes the outer one current again, so arenas have to close in
        // the reverse order of opening, as scopes do.
        EXPECT_EQ(ObjectArena::Current(), &outer);
    }
    // Both arenas are closed here, so neither this object nor its component may raise the block
    // count.
    GameObject& later = w.scene.CreateGameObject("Later");
    later.AddComponent<Marker>();
    EXPECT_EQ(ObjectArena::LiveBlocks(), blocksBefore + 1); // the outer block, kept by its object
    for (GameObject* root : w.scene.Roots()) DestroyImmediate(*root);
    EXPECT_EQ(ObjectArena::LiveBlocks(), blocksBefore);
}
