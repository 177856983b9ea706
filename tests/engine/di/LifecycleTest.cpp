/*
 * Checks when the container builds, initializes, ticks and disposes its objects, and how a Context
 * adds installers and a parent to those steps. The helper types append a line for a call to a
 * shared Journal, and the tests compare the resulting sequence. The Journal is bound by reference
 * and declared before its container, because disposal at the end of a scope still writes to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Context.h"

using namespace engine::di;

namespace {

using Journal = std::vector<std::string>;

// Records its lifecycle calls under its name.
class Probe : public IInitializable, public ITickable, public IDisposable {
public:
    using Inject = Args<Journal&, std::string>;
    Probe(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {
        // Reads _name, not name, which has already been moved from.
        _journal.push_back("new " + _name);
    }
    void Initialize() override { _journal.push_back("init " + _name); }
    void Tick() override { _journal.push_back("tick " + _name); }
    void Dispose() override { _journal.push_back("dispose " + _name); }

private:
    Journal& _journal;
    std::string _name;
};

class Plain {
public:
    using Inject = Args<Journal&>;
    explicit Plain(Journal& journal) { journal.push_back("new plain"); }
};

// Built after what it needs even though it is bound first.
class NeedsLater : public IDisposable {
public:
    using Inject = Args<Journal&, Named<Probe&, 9>>;
    // The Probe is not kept; asking for it is enough to have id 9 built before this object.
    NeedsLater(Journal& journal, Probe&) : _journal(journal) { _journal.push_back("new needs"); }
    void Dispose() override { _journal.push_back("dispose needs"); }

private:
    Journal& _journal;
};

} // namespace

TEST(LifecycleTest, InitializablesRunByExecutionOrderThenBindingOrder) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    c.BindExecutionOrder<Plain>(-5000); // matches nothing initializable: no effect
    c.Bind<Probe>().WithId(1).WithArguments("a").AsSingle();
    c.Bind<Probe>().WithId(2).WithArguments("windows").AsSingle().WithExecutionOrder(-1000);
    c.Bind<Probe>().WithId(3).WithArguments("late").AsSingle().WithExecutionOrder(5);
    c.Bind<Probe>().WithId(4).WithArguments("b").AsSingle();
    c.Bind<Probe>().WithId(5).WithArguments("mapper").AsSingle().WithExecutionOrder(-1001);
    c.Start();
    Journal inits;
    // Keeps the "init " lines and drops that prefix of five characters, so the construction lines
    // do not disturb the comparison.
    for (const auto& line : journal)
        if (line.starts_with("init ")) inits.push_back(line.substr(5));
    // Lower orders run first: -1001, then -1000. "a" and "b" set no order, land before 5 and keep
    // their binding order.
    EXPECT_EQ(inits, (Journal{"mapper", "windows", "a", "b", "late"}));
}

TEST(LifecycleTest, StartMakesNonLazyAndLifecycleSinglesOnly) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    c.Bind<Plain>().WithId("lazy").AsSingle();
    c.Bind<Plain>().WithId("eager").AsSingle().NonLazy();
    c.Bind<Probe>().WithArguments("p").AsTransient(); // transients take no part in the lifecycle
    c.Start();
    // One line means that just the eager Plain was built: the lazy one waits for a resolve and the
    // transient Probe is never made.
    EXPECT_EQ(journal, (Journal{"new plain"}));
    c.Resolve<Plain>("lazy");
    EXPECT_EQ(journal.size(), 2u);
}

TEST(LifecycleTest, TicksInBindingOrderAndDisposesInReverseCreationOrder) {
    Journal journal;
    {
        Container c;
        c.Bind<Journal>().FromInstance(journal);
        // Starting here pulls in id 9 first, so the creation order is nine, needs, one, although
        // the binding order is needs, one, nine.
        c.Bind<NeedsLater>().AsSingle();
        c.Bind<Probe>().WithId(1).WithArguments("one").AsSingle();
        c.Bind<Probe>().WithId(9).WithArguments("nine").AsSingle();
        c.Start();
        journal.clear();
        c.Tick();
        EXPECT_EQ(journal, (Journal{"tick one", "tick nine"}));
        // Cleared again so that the lines left afterwards come from the container's destructor.
        journal.clear();
    }
    // "nine" was made first (for NeedsLater), so it is disposed last.
    EXPECT_EQ(journal, (Journal{"dispose one", "dispose needs", "dispose nine"}));
}

namespace {
class DisposesOwner : public ITickable {
public:
    using Inject = Args<Container&, Journal&>;
    DisposesOwner(Container& owner, Journal& journal) : _owner(owner), _journal(journal) {}
    void Tick() override {
        _owner.Dispose();
        // Still uses its own members after Dispose, which works because the container puts off the
        // disposal until the running tick has returned.
        _journal.push_back(_owner.IsDisposed() ? "disposed inside tick" : "still alive inside tick");
    }

private:
    Container& _owner;
    Journal& _journal;
};

class ThrowsOnDispose : public IDisposable {
public:
    void Dispose() override { throw std::runtime_error("boom"); }
};
} // namespace

TEST(LifecycleTest, DisposeDuringTickWaitsForTheTickToReturn) {
    Journal journal;
    Container c("Scene");
    c.Bind<Journal>().FromInstance(journal);
    c.Bind<DisposesOwner>().AsSingle();
    c.Bind<Probe>().WithArguments("after").AsSingle();
    c.Start();
    journal.clear();
    c.Tick();
    // There is no "tick after": once disposal is requested, the remaining tickables are skipped
    // and then disposed.
    EXPECT_EQ(journal, (Journal{"still alive inside tick", "dispose after"}));
    EXPECT_TRUE(c.IsDisposed());
}

TEST(LifecycleTest, AFailingDisposeIsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    Journal journal;
    Container c("Scene");
    c.Bind<Journal>().FromInstance(journal);
    c.Bind<Probe>().WithArguments("first").AsSingle();
    c.Bind<ThrowsOnDispose>().AsSingle();
    c.Start();
    c.Dispose();
    // Disposal runs in reverse, so the throwing object goes first and this line proves that the
    // loop carried on.
    EXPECT_EQ(journal.back(), "dispose first");
    EXPECT_TRUE(log.Contains("Container 'Scene': Dispose failed: boom"));
}

namespace {
class RecordInstaller : public IInstaller {
public:
    RecordInstaller(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void InstallBindings(Container& container) override {
        _journal.push_back("install " + _name);
        // Both scene installers share one container, so the second must not bind the Journal
        // again. Local keeps the parent's binding from counting.
        if (!container.HasBinding<Journal>({}, ESource::Local)) container.Bind<Journal>().FromInstance(_journal);
        container.Bind<Probe>().WithId(_name).WithArguments(_name).AsSingle();
    }

private:
    Journal& _journal;
    std::string _name;
};
} // namespace

TEST(ContextTest, RunInstallsInOrderThenInitializes) {
    Journal journal;
    Context project({.Name = "Project"});
    project.AddInstaller<RecordInstaller>(journal, "p");
    Context scene({.Name = "[GAME CONTEXT]", .AutoRun = false}, &project);
    scene.AddInstaller<RecordInstaller>(journal, "a");
    scene.AddInstaller<RecordInstaller>(journal, "b");

    EXPECT_THROW(scene.Run(), ContainerError); // the project context must run first
    project.Awake();
    scene.Awake(); // not auto-run: nothing happens
    EXPECT_FALSE(scene.IsRunning());
    scene.Run();
    EXPECT_TRUE(scene.IsRunning());
    // Within a context, all installers run before anything is built, and everything is built
    // before the first Initialize.
    EXPECT_EQ(journal, (Journal{"install p", "new p", "init p", "install a", "install b", "new a", "new b", "init a",
                                "init b"}));
    // A context that is already running refuses a second Run.
    EXPECT_THROW(scene.Run(), ContainerError);

    journal.clear();
    project.Tick();
    scene.Tick();
    // Each context ticks its own objects: ticking the project does not tick the scene.
    EXPECT_EQ(journal, (Journal{"tick p", "tick a", "tick b"}));

    journal.clear();
    project.Dispose(); // a scene context ends before its parent
    EXPECT_EQ(journal, (Journal{"dispose b", "dispose a", "dispose p"}));
    EXPECT_FALSE(scene.IsRunning());
}
