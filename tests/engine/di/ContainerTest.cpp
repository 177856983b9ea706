/*
 * Exercises the dependency container with small local types: contracts, identifiers, lifetimes,
 * parent fallback, constructor injection, error texts and ownership. A type whose constructor
 * takes parameters lists them in an `Inject` alias, which the container reads to find each value.
 * The tests bind first, then resolve, and judge the result by comparing addresses or by the totals
 * in a Counter. Expected messages spell out `(anonymous namespace)::`, so moving a type out of
 * that namespace changes the text it must match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"

using namespace engine::di;
using ::testing::HasSubstr;

namespace {

class IFoo {
public:
    virtual ~IFoo() = default;
    virtual int Foo() const = 0;
};
class IBar {
public:
    virtual ~IBar() = default;
    virtual int Bar() const = 0;
};
// IBar sits at a non-zero offset, so a wrong pointer conversion shows.
class FooBar : public IFoo, public IBar {
public:
    using Interfaces = engine::di::Interfaces<IFoo, IBar>;
    int Foo() const override { return 1; }
    int Bar() const override { return 2; }
};

// Must outlive every Counted that refers to it, since the destructor writes here. The tests
// therefore declare it before the container.
struct Counter {
    int Made = 0;
    int Destroyed = 0;
};

// Only the explicit constructor raises Made. A copied Counted would raise Destroyed alone and
// upset the totals.
class Counted {
public:
    using Inject = Args<Counter&>;
    explicit Counted(Counter& counter) : _counter(counter) { ++_counter.Made; }
    ~Counted() { ++_counter.Destroyed; }

private:
    Counter& _counter;
};

// Local and Second both have the value 1, so an identifier that kept only the number would mix
// them up.
enum class ELayer { Project, Local };
enum class EOther { First, Second };

struct Service {
    int Value = 0;
};

} // namespace

TEST(ContainerTest, OneBindingUnderSeveralContractsSharesOneSingle) {
    Container c;
    c.Bind<IFoo, IBar>().To<FooBar>().AsSingle();
    IFoo& foo = c.Resolve<IFoo>();
    IBar& bar = c.Resolve<IBar>();
    EXPECT_EQ(foo.Foo(), 1);
    EXPECT_EQ(bar.Bar(), 2);
    // The two references point at different base parts of one object, so both are cast back to the
    // complete FooBar before comparing.
    EXPECT_EQ(dynamic_cast<FooBar*>(&foo), dynamic_cast<FooBar*>(&bar));
    // The implementation type is not a contract by itself: only the types listed in Bind can be
    // resolved.
    EXPECT_EQ(c.TryResolve<FooBar>(), nullptr);
}

TEST(ContainerTest, InterfacesAndSelfFollowTheDeclaredInterfaceList) {
    Container c;
    c.BindInterfacesTo<FooBar>().AsSingle();
    c.BindInterfacesAndSelfTo<FooBar>().WithId("self").AsSingle();
    // FooBar is a contract only of the binding with id "self", so asking without an id finds
    // nothing.
    EXPECT_EQ(c.TryResolve<FooBar>(), nullptr);
    EXPECT_EQ(c.Resolve<IBar>().Bar(), 2);
    FooBar& self = c.Resolve<FooBar>("self");
    // The cast moves the FooBar address to its IBar part, which is the address the container must
    // hand out.
    EXPECT_EQ(&c.Resolve<IBar>("self"), static_cast<IBar*>(&self));
}

TEST(ContainerTest, SingleIsSharedTransientIsNewAndTransientIsTheDefault) {
    Counter counter;
    Container c;
    c.Bind<Counter>().FromInstance(counter);
    c.Bind<Counted>().WithId(1).AsSingle();
    c.Bind<Counted>().WithId(2).AsTransient();
    c.Bind<Counted>().WithId(3);
    EXPECT_EQ(&c.Resolve<Counted>(1), &c.Resolve<Counted>(1));
    EXPECT_NE(&c.Resolve<Counted>(2), &c.Resolve<Counted>(2));
    EXPECT_NE(&c.Resolve<Counted>(3), &c.Resolve<Counted>(3));
    // Id 1 makes one object for two resolves, ids 2 and 3 make two each: 1 + 2 + 2 = 5.
    EXPECT_EQ(counter.Made, 5);
    // Resolve returned transients by reference; the container keeps them, which is why Dispose
    // destroys all five.
    c.Dispose();
    EXPECT_EQ(counter.Destroyed, 5);
}

TEST(ContainerTest, IdentifiersSeparateBindings) {
    Container c;
    c.Bind<Service>().FromInstance(std::make_unique<Service>(Service{0}));
    c.Bind<Service>().WithId(ELayer::Local).FromInstance(std::make_unique<Service>(Service{1}));
    c.Bind<Service>().WithId(EOther::Second).FromInstance(std::make_unique<Service>(Service{2}));
    c.Bind<Service>().WithId("named").FromInstance(std::make_unique<Service>(Service{3}));
    EXPECT_EQ(c.Resolve<Service>().Value, 0);
    EXPECT_EQ(c.Resolve<Service>(ELayer::Local).Value, 1);
    EXPECT_EQ(c.Resolve<Service>(EOther::Second).Value, 2); // same number, other enumeration
    EXPECT_EQ(c.Resolve<Service>("named").Value, 3);
    // Project has the value 0, yet it must not fall back to the binding without an identifier.
    EXPECT_EQ(c.TryResolve<Service>(ELayer::Project), nullptr);
}

namespace {
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual std::string Name() const = 0;
};
template <char N>
class System : public ISystem {
public:
    std::string Name() const override { return std::string(1, N); }
};
// Joins the names in the order given, so one string comparison checks both membership and order.
// The pointers must not be null.
std::string Names(const std::vector<ISystem*>& systems) {
    std::string names;
    for (auto* s : systems) names += s->Name();
    return names;
}
} // namespace

TEST(ContainerTest, ResolveAllAnswersBindingOrderLocalFirst) {
    Container project("Project");
    project.Bind<ISystem>().To<System<'p'>>().AsSingle();
    Container scene("Scene", &project);
    scene.Bind<ISystem>().To<System<'c'>>().AsSingle();
    scene.Bind<ISystem>().To<System<'a'>>().AsTransient();
    scene.Bind<ISystem>().WithId(ELayer::Local).To<System<'x'>>().AsSingle();
    scene.Bind<ISystem>().To<System<'b'>>().AsSingle();
    // By default the search stays in the scene and skips the binding with an id. The transient 'a'
    // keeps its place between the singles.
    EXPECT_EQ(Names(scene.ResolveAll<ISystem>()), "cab");
    // Any adds the parent's matches after the local ones, hence the trailing "p".
    EXPECT_EQ(Names(scene.ResolveAll<ISystem>({}, ESource::Any)), "cabp");
    EXPECT_EQ(Names(scene.ResolveAll<ISystem>(ELayer::Local)), "x");
    // No match gives an empty vector here, where Resolve would throw.
    EXPECT_TRUE(project.ResolveAll<ISystem>(ELayer::Local).empty());
}

namespace {
// Covers the kinds of parameter the container can fill: references, optional pointers, a
// collection, a named dependency, plain values and the container itself. The types in Inject must
// follow the order of the constructor parameters.
class Consumer {
public:
    using Inject = Args<IFoo&, IBar*, Service*, std::vector<ISystem*>, Named<Service&, ELayer::Local>, const std::string&,
                        std::string, ELayer, Container&>;
    Consumer(IFoo& foo, IBar* bar, Service* missing, std::vector<ISystem*> systems, Service& local,
             const std::string& first, std::string second, ELayer layer, Container& container)
        : Foo(foo), Bar(bar), Missing(missing), Systems(std::move(systems)), Local(local), First(first),
          Second(std::move(second)), Layer(layer), Owner(container) {}
    IFoo& Foo;
    IBar* Bar;
    Service* Missing;
    std::vector<ISystem*> Systems;
    Service& Local;
    std::string First, Second;
    ELayer Layer;
    Container& Owner;
};
} // namespace

TEST(ContainerTest, ConstructorParametersComeFromTheContainerAndExplicitArguments) {
    Container c("Game");
    c.BindInterfacesTo<FooBar>().AsSingle();
    c.Bind<ISystem>().To<System<'a'>>().AsSingle();
    c.Bind<ISystem>().To<System<'b'>>().AsSingle();
    Service local{7};
    c.Bind<Service>().WithId(ELayer::Local).FromInstance(local);
    // Never bound, so the Service pointer can only receive it from the explicit arguments.
    Service unbound{8};
    // Arguments go to parameters by type, not by position: the Service comes last here but fills
    // the third parameter. Two arguments of one kind are used in the order given, so "first"
    // reaches the first string.
    c.Bind<Consumer>().WithArguments("first", std::string("second"), ELayer::Local, std::ref(unbound)).AsSingle();

    Consumer& consumer = c.Resolve<Consumer>();
    EXPECT_EQ(consumer.Foo.Foo(), 1);
    EXPECT_EQ(consumer.Bar, &c.Resolve<IBar>());
    EXPECT_EQ(consumer.Missing, &unbound);
    EXPECT_EQ(Names(consumer.Systems), "ab");
    // The named parameter still takes the bound Service with id Local, not the explicit one.
    EXPECT_EQ(&consumer.Local, &local);
    EXPECT_EQ(consumer.First, "first");
    EXPECT_EQ(consumer.Second, "second");
    EXPECT_EQ(consumer.Layer, ELayer::Local);
    EXPECT_EQ(&consumer.Owner, &c);

    // Builds a separate object owned by the caller and ignores the arguments stored in the
    // binding. With no Service argument and no Service bound without an id, the pointer parameter
    // becomes null instead of causing an error.
    auto made = c.Instantiate<Consumer>("one", "two", ELayer::Project);
    EXPECT_EQ(made->Missing, nullptr);
    EXPECT_EQ(made->Second, "two");
    EXPECT_EQ(made->Layer, ELayer::Project);
    EXPECT_NE(made.get(), &consumer);
}

TEST(ContainerTest, AnArgumentNoParameterTakesIsAnError) {
    Counter counter;
    Container c;
    c.Bind<Counter>().FromInstance(counter);
    // Counted takes just a Counter&, which the container supplies, so nothing uses the 42.
    c.Bind<Counted>().WithArguments(42).AsSingle();
    try {
        c.Resolve<Counted>();
        // Leaves the test at once; without it, a resolve that wrongly succeeded would go
        // unnoticed.
        FAIL() << "expected ContainerError";
    } catch (const ContainerError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Argument of type 'int' given to '(anonymous namespace)::Counted'"));
    }
    // The leftover argument is reported before the constructor runs.
    EXPECT_EQ(counter.Made, 0);
}

namespace {
class IDep {
public:
    virtual ~IDep() = default;
    virtual std::string Where() const = 0;
};
template <char N>
class Dep : public IDep {
public:
    std::string Where() const override { return std::string(1, N); }
};
// Keeps the reference it was given, so a test can ask which container's Dep was injected.
class UsesDep {
public:
    using Inject = Args<IDep&>;
    explicit UsesDep(IDep& dep) : Dep(dep) {}
    IDep& Dep;
};
} // namespace

TEST(ContainerTest, ChildFallsBackToParentAndParentObjectsUseParentBindings) {
    Container project("Project");
    project.Bind<IDep>().To<Dep<'p'>>().AsSingle();
    project.Bind<UsesDep>().AsSingle();
    Container scene("Scene", &project);
    scene.Bind<IDep>().To<Dep<'s'>>().AsSingle();
    // The scene's own binding wins, and the project's one does not make the resolve ambiguous.
    EXPECT_EQ(scene.Resolve<IDep>().Where(), "s");
    // The project's single must not capture a scene object that dies before it.
    EXPECT_EQ(scene.Resolve<UsesDep>().Dep.Where(), "p");
    // The single lives in the project that bound it, so asking through the scene makes no second
    // one.
    EXPECT_EQ(&scene.Resolve<UsesDep>(), &project.Resolve<UsesDep>());
}

TEST(ContainerTest, TransientFromParentBelongsToTheResolvingContainer) {
    Counter counter;
    Container project("Project");
    project.Bind<Counter>().FromInstance(counter);
    project.Bind<Counted>().AsTransient();
    {
        Container scene("Scene", &project);
        // The binding is the project's, but the new object goes to the scene. Destroyed therefore
        // rises from 0 to 1 when the scene's block ends, while the project is still alive.
        scene.Resolve<Counted>();
        EXPECT_EQ(counter.Destroyed, 0);
    }
    EXPECT_EQ(counter.Made, 1);
    EXPECT_EQ(counter.Destroyed, 1);
}

namespace {
class NeedsMissing {
public:
    using Inject = Args<IDep&>;
    explicit NeedsMissing(IDep&) {}
};
// Adds a second level above NeedsMissing, so the error has a chain of types to report.
class Outer {
public:
    using Inject = Args<NeedsMissing&>;
    explicit Outer(NeedsMissing&) {}
};
// Declared ahead because CycleA names it before its definition; a reference in Args does not need
// the complete type.
class CycleB;
class CycleA {
public:
    using Inject = Args<CycleB&>;
    explicit CycleA(CycleB&) {}
};
class CycleB {
public:
    using Inject = Args<CycleA&>;
    explicit CycleB(CycleA&) {}
};
// Returns the message of a ContainerError, or "no error" if nothing was thrown, which then fails
// the comparison readably. Other exceptions pass through to the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ContainerError& e) {
        return e.what();
    }
    return "no error";
}
} // namespace

TEST(ContainerTest, WiringFaultsAreErrorsNamingTheTypes) {
    Container c("Game");
    c.Bind<NeedsMissing>().AsSingle();
    c.Bind<Outer>().AsSingle();
    c.Bind<CycleA>().AsSingle();
    c.Bind<CycleB>().AsTransient();
    // Two bindings with the same contract and no identifier are accepted here; the conflict
    // appears when a single IFoo is resolved.
    c.Bind<IFoo>().To<FooBar>();
    c.Bind<IFoo>().To<FooBar>();

    EXPECT_EQ(ErrorOf([&] { c.Resolve<IBar>(); }), "Unable to resolve '(anonymous namespace)::IBar' in container 'Game'");
    // An enumeration identifier is printed as its type and number, so Local reads ELayer(1).
    EXPECT_EQ(ErrorOf([&] { c.Resolve<IBar>(ELayer::Local); }),
              "Unable to resolve '(anonymous namespace)::IBar' with id (anonymous namespace)::ELayer(1) in container 'Game'");
    // The chain runs from the type asked for down to the one whose parameter could not be found.
    EXPECT_EQ(ErrorOf([&] { c.Resolve<Outer>(); }),
              "Unable to resolve '(anonymous namespace)::IDep' in container 'Game' (while building "
              "'(anonymous namespace)::Outer' -> '(anonymous namespace)::NeedsMissing')");
    EXPECT_THAT(ErrorOf([&] { c.Resolve<CycleA>(); }),
                HasSubstr("Circular dependency: '(anonymous namespace)::CycleA' -> '(anonymous namespace)::CycleB' -> "
                          "'(anonymous namespace)::CycleA'"));
    EXPECT_THAT(ErrorOf([&] { c.Resolve<IFoo>(); }), HasSubstr("Ambiguous resolve of '(anonymous namespace)::IFoo'"));
    // A failed build leaves nothing half-made behind: the next resolve fails the same way.
    EXPECT_THAT(ErrorOf([&] { c.Resolve<Outer>(); }), HasSubstr("Unable to resolve '(anonymous namespace)::IDep'"));
}

TEST(ContainerTest, MisusedBindingsAreRejected) {
    Container c("Game");
    Service service;
    EXPECT_THAT(ErrorOf([&] { c.Bind<Service>().FromInstance(service).AsTransient(); }),
                HasSubstr("an instance binding cannot be transient"));
    EXPECT_THAT(ErrorOf([&] { c.Bind<Service>().FromInstance(service).WithArguments(1); }),
                HasSubstr("arguments need an object built by the container"));
    // The null is noticed only when the factory runs, so the action has to resolve as well as
    // bind.
    EXPECT_THAT(ErrorOf([&] { c.Bind<IFoo>().WithId("x").FromMethod([] { return std::unique_ptr<FooBar>(); }); c.Resolve<IFoo>("x"); }),
                HasSubstr("The factory of '(anonymous namespace)::FooBar' answered null"));

    Container open("Open");
    open.Bind<IDep>().AsSingle(); // abstract, no implementation given
    // The binding itself was accepted above; Start is where a missing implementation is reported.
    EXPECT_THAT(ErrorOf([&] { open.Start(); }),
                HasSubstr("Binding of '(anonymous namespace)::IDep' in container 'Open' has no implementation"));

    Container started("Started");
    started.Start();
    EXPECT_THAT(ErrorOf([&] { started.Bind<Service>(); }), HasSubstr("has started: cannot add a binding"));
    started.Dispose();
    // Service was never bound here, but disposal is reported ahead of the missing binding.
    EXPECT_THAT(ErrorOf([&] { started.Resolve<Service>(); }), HasSubstr("Container 'Started' is disposed"));
}

TEST(ContainerTest, FactoriesAndInstancesKeepTheirOwnership) {
    Counter counter;
    Counted borrowed(counter);
    {
        Container c;
        c.Bind<Counter>().FromInstance(counter);
        // Passed by reference, so the container uses the object without owning it. The unique_ptr
        // on the next line hands ownership over.
        c.Bind<Counted>().WithId(1).FromInstance(borrowed);
        c.Bind<Counted>().WithId(2).FromInstance(std::make_unique<Counted>(counter));
        // A factory may take the container as a parameter and use it to inject what it builds.
        c.Bind<Counted>().WithId(3).FromMethod([](Container& holder) { return holder.Instantiate<Counted>(); }).AsSingle();
        EXPECT_EQ(&c.Resolve<Counted>(1), &borrowed);
        c.Resolve<Counted>(3);
        // One borrowed, one handed over and one from the factory make 3; the container destroys
        // the last two.
        EXPECT_EQ(counter.Made, 3);
    }
    EXPECT_EQ(counter.Destroyed, 2); // the borrowed one lives on
}

TEST(ContainerTest, UnbindAndRebindReplaceAContract) {
    Container c;
    c.Bind<IDep>().To<Dep<'a'>>().AsSingle();
    auto& previous = c.Resolve<IDep>();
    c.Rebind<IDep>().FromMethod([&previous] { return std::make_unique<Dep<'b'>>(); }).AsSingle();
    // The replaced single stays alive after Rebind, so references taken earlier still work.
    EXPECT_EQ(previous.Where(), "a");
    EXPECT_EQ(c.Resolve<IDep>().Where(), "b");
    EXPECT_TRUE(c.Unbind<IDep>());
    EXPECT_FALSE(c.HasBinding<IDep>());
    // Unbind answers whether it removed anything, so a second call gives false.
    EXPECT_FALSE(c.Unbind<IDep>());
}

TEST(ContainerTest, SubContainerHooksReachEveryDescendant) {
    Container project("Project");
    std::vector<std::string> seen;
    // The hook is set on the project alone, yet it also runs for the scene's child, in the order
    // the containers are built.
    project.AddSubContainerHook([&](Container& child) { seen.push_back(child.Name()); });
    Container scene("Scene", &project);
    Container nested("Nested", &scene);
    EXPECT_EQ(seen, (std::vector<std::string>{"Scene", "Nested"}));
}
