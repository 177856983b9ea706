/*
 * Checks the helpers that put the game's container together: replacing bindings with substitutes,
 * calling bound objects in priority order, and running installers and factories. Most tests bind
 * into a local container and then compare what it resolves by address or by name. Some state is
 * static and outlives a container: the substitute registries, the SDK's set-up flag and the
 * factory's null switch. The fixture therefore clears the registries after each of its tests, and
 * the factory test sets its switch before each use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "shell/Context/ResourceSubstitute.h"
#include "shell/Extensions/BindDefaultValueWithFactoryExtension.h"
#include "shell/Extensions/BindFactoryExtensions.h"
#include "shell/Extensions/SceneDecoratorContext.h"
#include "shell/Helpers/HelperComponents.h"
#include "shell/Installers/HelpersInstaller.h"
#include "shell/Installers/ZERVInstaller.h"

namespace {

using Runtime::Context::ResourceSubstitute;
using Runtime::Context::SubstituteType;
using namespace Runtime::Helpers;

// The contract that most tests bind; Who() reveals which implementation was resolved.
struct IService {
    virtual ~IService() = default;
    virtual std::string Who() const = 0;
};
struct IOther {
    virtual ~IOther() = default;
};
// Implements both contracts, and its Interfaces list names both. That list is what binding by
// interfaces goes through, so the two have to stay in step.
struct DefaultService final : IService, IOther {
    using Interfaces = engine::di::Interfaces<IService, IOther>;
    std::string Who() const override { return "default"; }
};
// Leaves out IOther on purpose, so that a test can tell whose interface list was used for a
// binding.
struct SubstituteService final : IService {
    using Interfaces = engine::di::Interfaces<IService>;
    std::string Who() const override { return "substitute"; }
};
// Has no tie to either contract, so casting it to one of them has to fail.
struct Unrelated {};

class ResourceSubstituteTest : public ::testing::Test {
protected:
    // The registries are static, so a substitute left behind by one test would change the bindings
    // made in the next.
    ~ResourceSubstituteTest() override { ResourceSubstitute::Clear(); }
    engine::di::Container container{"Test"};
};

TEST_F(ResourceSubstituteTest, EmptyRegistriesBindTheDefaults) {
    DefaultService given;
    // Two forms of the same call: one names a default type for the container to create, the other
    // passes an existing object as the default.
    ResourceSubstitute::BindFromSubstitute<IService, DefaultService>(container).AsSingle();
    ResourceSubstitute::BindFromSubstitute<DefaultService>(container, given);
    EXPECT_EQ(container.Resolve<IService>().Who(), "default");
    EXPECT_EQ(&container.Resolve<DefaultService>(), &given);
    engine::di::Container byInterfaces{"Interfaces"};
    // Only IOther is named here, yet IService is bound as well, because the interfaces come from
    // DefaultService's own list.
    ResourceSubstitute::BindSubstituteInterfacesTo<IOther, DefaultService>(byInterfaces).AsSingle();
    // The two contracts are separate base classes, so their pointers have different types and
    // cannot be compared directly. Both are cast back to the full object first.
    EXPECT_EQ(dynamic_cast<DefaultService*>(&byInterfaces.Resolve<IOther>()),
              dynamic_cast<DefaultService*>(&byInterfaces.Resolve<IService>())); // every interface, one object
}

TEST_F(ResourceSubstituteTest, HeldInstanceAndTypeReplaceTheDefaults) {
    auto substitute = std::make_shared<SubstituteService>();
    ResourceSubstitute::AddSubstitute<IService>(substitute);
    ResourceSubstitute::BindFromSubstitute<IService, DefaultService>(container).AsSingle();
    // The address is compared, not just the name: the container has to hand out the very object
    // that was registered, not a new one of its type.
    EXPECT_EQ(&container.Resolve<IService>(), substitute.get());

    engine::di::Container other{"Other"};
    // The held instance is removed first, so that what follows can only come from the registered
    // type.
    ResourceSubstitute::RemoveSubstitute<IService>();
    ResourceSubstitute::AddSubstitute<IService, SubstituteService>();
    ResourceSubstitute::BindSubstituteInterfacesTo<IService, DefaultService>(other).AsSingle();
    EXPECT_EQ(other.Resolve<IService>().Who(), "substitute");
    EXPECT_FALSE(other.HasBinding<IOther>()); // the substitute type's interfaces, not the default's
}

TEST_F(ResourceSubstituteTest, AddingTwiceIsAnErrorAndReplacingIsNot) {
    ResourceSubstitute::AddSubstitute<IService, SubstituteService>();
    // A second Add for the same contract is refused even though it names another type. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // argument.
    EXPECT_THROW((ResourceSubstitute::AddSubstitute<IService, DefaultService>()), std::invalid_argument);
    EXPECT_NO_THROW((ResourceSubstitute::ReplaceSubstitute<IService, DefaultService>()));
    SubstituteType type;
    ASSERT_TRUE(ResourceSubstitute::GetSubstituteType<IService>(type));
    EXPECT_EQ(type.Type, engine::di::TypeId::Of<DefaultService>());

    // This Add succeeds although a type is already registered for IService: types and instances
    // are kept apart, and a duplicate counts only within its own kind.
    ResourceSubstitute::AddSubstitute<IService>(std::make_shared<DefaultService>());
    EXPECT_THROW(ResourceSubstitute::AddSubstitute<IService>(std::make_shared<SubstituteService>()), std::invalid_argument);
    ResourceSubstitute::ReplaceSubstitute<IService>(std::make_shared<SubstituteService>());
    std::shared_ptr<IService> held;
    ASSERT_TRUE(ResourceSubstitute::GetSubstituteData<IService>(held));
    // The failed Add and the Replace both offer the same type, so the name alone shows that the
    // default is no longer held.
    EXPECT_EQ(held->Who(), "substitute");
}

TEST_F(ResourceSubstituteTest, RemovingAContractHeldOnlyAsATypeLeavesTheInstanceMapAlone) {
    ResourceSubstitute::AddSubstitute<IService, SubstituteService>();
    ResourceSubstitute::AddSubstitute<IOther>(std::make_shared<DefaultService>());
    // The first removal finds the type and answers true; the second finds nothing and answers
    // false instead of throwing.
    EXPECT_TRUE(ResourceSubstitute::RemoveSubstitute<IService>());
    EXPECT_FALSE(ResourceSubstitute::RemoveSubstitute<IService>());
    std::shared_ptr<IOther> other;
    // The instance held for IOther has to survive the removal of a contract that had only a type.
    EXPECT_TRUE(ResourceSubstitute::GetSubstituteData<IOther>(other));
    SubstituteType type;
    EXPECT_FALSE(ResourceSubstitute::GetSubstituteType<IService>(type));
}

TEST_F(ResourceSubstituteTest, AHeldObjectThatIsNotTheContractIsACastError) {
    // Registering does not check the object against the contract. The mismatch comes to light when
    // it is read, with bad_cast.
    ResourceSubstitute::AddSubstitute<IService>(std::make_shared<Unrelated>());
    std::shared_ptr<IService> held;
    EXPECT_THROW(ResourceSubstitute::GetSubstituteData<IService>(held), std::bad_cast);
    // The binding fails while it is being made, not later at the first Resolve.
    EXPECT_THROW((ResourceSubstitute::BindFromSubstitute<IService, DefaultService>(container)), std::bad_cast);
}

TEST_F(ResourceSubstituteTest, BindFromSubstitutionsBindsEachObjectUnderItsOwnTypeOrItsSubstitute) {
    DefaultService service;
    SubstituteService replaced;
    auto substitute = std::make_shared<SubstituteService>();
    // The key here is the concrete type, because BindFromSubstitutions looks up each object under
    // its own type and not under an interface.
    ResourceSubstitute::AddSubstitute<SubstituteService>(substitute);
    ResourceSubstitute::BindFromSubstitutions(
        container, {ResourceSubstitute::Substitutable(service), ResourceSubstitute::Substitutable(replaced)});
    EXPECT_EQ(&container.Resolve<DefaultService>(), &service);
    // The object named replaced was passed in, but its type has a substitute, so the container
    // gives out the substitute. The other object has none and is bound as it is.
    EXPECT_EQ(&container.Resolve<SubstituteService>(), substitute.get());
}

// A shared list of names in the order of the calls, which is how the tests check sequence.
struct Recorder {
    std::vector<std::string> Calls;
};
// Holds the recorder by reference, so the recorder has to outlive it; the tests declare it first
// for that reason.
struct NamedRenderable : IGizmoRenderable {
    NamedRenderable(Recorder& r, std::string n) : Rec(r), Name(std::move(n)) {}
    void GizmoRender() override { Rec.Calls.push_back(Name); }
    Recorder& Rec;
    std::string Name;
};
// Adds no behaviour. Priorities are attached to types, so this type and the next exist only to be
// told apart from their base.
struct EarlyRenderable final : NamedRenderable {
    using NamedRenderable::NamedRenderable;
};
struct LateRenderable final : NamedRenderable {
    using NamedRenderable::NamedRenderable;
};
struct FailingRenderable final : IGizmoRenderable {
    void GizmoRender() override { throw std::runtime_error("broken"); }
};

TEST(PriorityDispatchTest, ObjectsDrawInPriorityOrderWithUnmatchedAtZeroAndTiesInBindingOrder) {
    Recorder rec;
    LateRenderable late(rec, "late");
    NamedRenderable plain(rec, "plain");
    NamedRenderable plain2(rec, "plain2");
    EarlyRenderable early(rec, "early");
    // Late gets 5 and early gets -1, while the two plain objects match no pair and count as 0.
    // Sorted upwards that is -1, 0, 0, 5, and the tie keeps the order in which they were handed
    // over.
    TypePriorities<IGizmoRenderable> priorities{
        {TypePriority<IGizmoRenderable>::Of<LateRenderable>(5), TypePriority<IGizmoRenderable>::Of<EarlyRenderable>(-1)}};
    GizmoRenderableManager manager({&late, &plain, &early, &plain2}, &priorities);
    manager.OnDrawGizmos();
    EXPECT_EQ(rec.Calls, (std::vector<std::string>{"early", "plain", "plain2", "late"}));
}

TEST(PriorityDispatchTest, PairsMatchingThroughABaseMustAgree) {
    Recorder rec;
    EarlyRenderable early(rec, "early");
    // EarlyRenderable derives from NamedRenderable, so both pairs apply to it. Two matches are
    // accepted as long as they give the same number.
    TypePriorities<IGizmoRenderable> same{{TypePriority<IGizmoRenderable>::Of<NamedRenderable>(3),
                                           TypePriority<IGizmoRenderable>::Of<EarlyRenderable>(3)}};
    EXPECT_NO_THROW(GizmoRenderableManager({&early}, &same));
    TypePriorities<IGizmoRenderable> differ{{TypePriority<IGizmoRenderable>::Of<NamedRenderable>(3),
                                             TypePriority<IGizmoRenderable>::Of<EarlyRenderable>(4)}};
    // With 3 from the base and 4 from the type itself there is no single answer. The error comes
    // from the constructor, before anything is drawn.
    EXPECT_THROW(GizmoRenderableManager({&early}, &differ), engine::di::ContainerError);
}

TEST(PriorityDispatchTest, AFailingObjectIsReportedByTypeAndEndsThePass) {
    Recorder rec;
    FailingRenderable failing;
    NamedRenderable after(rec, "after");
    // The priorities may be null; both objects then rank equally and the failing one goes first,
    // as listed.
    GizmoRenderableManager manager({&failing, &after}, nullptr);
    try {
        manager.OnDrawGizmos();
        FAIL() << "expected an error";
    } catch (const engine::di::ContainerError& error) {
        // The original runtime_error arrives wrapped in a ContainerError whose text names the
        // failing type and keeps the first message.
        EXPECT_NE(std::string(error.what()).find("FailingRenderable"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("broken"), std::string::npos);
    }
    // The pass ends at the error, so the object behind the failing one is not drawn.
    EXPECT_TRUE(rec.Calls.empty());
}

TEST(PriorityDispatchTest, ContainerBuildsTheManagersFromTheBoundObjectsAndPairs) {
    struct Late final : ILateFixed {
        void LateFixed() override { ++Count; }
        int Count = 0;
    };
    engine::di::Container container{"Test"};
    Late a, b;
    // Two bindings of one contract do not replace each other. The manager receives both as a list,
    // and no priorities have to be bound for it.
    container.Bind<ILateFixed>().FromInstance(a);
    container.Bind<ILateFixed>().FromInstance(b);
    container.Bind<LateFixedManager>().AsSingle();
    auto& manager = container.Resolve<LateFixedManager>();
    ASSERT_EQ(manager.Objects().size(), 2u);
    FixedStepEvents steps;
    engine::Application app(std::make_unique<engine::HeadlessPlatform>());
    auto& scene = app.Scenes().CreateScene("S");
    auto& updater = scene.CreateGameObject("LateFixedUpdate").AddComponent<LateFixedUpdate>();
    // The component is given its manager and event stream by hand; it starts to listen only when
    // the application runs its first frame.
    updater.Construct(manager, steps);
    steps.OnNext({}); // before its start: not yet listening
    app.RunFrame();
    steps.OnNext({});
    steps.OnNext({});
    // Three steps are sent but the first comes before the frame, so each object counts 2.
    EXPECT_EQ(a.Count, 2);
    EXPECT_EQ(b.Count, 2);
}

TEST(ShellInstallersTest, ZervInstallerLogsItsSetUpAndBindsNothing) {
    // The capture has to exist before the installer runs, or the line would not be counted.
    engine::LogCapture log;
    engine::di::Container container{"Project"};
    Runtime::Installers::ZERVInstaller installer;
    installer.InstallBindings(container);
    EXPECT_EQ(log.Count("INIT ZERV"), 1);
    EXPECT_TRUE(Runtime::Installers::ZervSdk::IsInitialized());
    // A repeated set-up answers false, so a false result means it was already done, not that it
    // failed.
    EXPECT_FALSE(Runtime::Installers::ZervSdk::Initialize()); // the set-up runs once per process
}

TEST(ShellInstallersTest, HelpersInstallerPutsTheRenderersOnObjectsOfTheKeptScene) {
    engine::Application app(std::make_unique<engine::HeadlessPlatform>());
    engine::di::Container container{"Project"};
    container.Bind<engine::Application>().FromInstance(app);
    Runtime::Installers::HelpersInstaller installer;
    installer.InstallBindings(container);
    // The container is started before the objects are looked up in the scene.
    container.Start();
    auto* gizmo = app.Scenes().FindObjectOfType<GizmoRenderer>();
    ASSERT_NE(gizmo, nullptr);
    EXPECT_EQ(gizmo->GetGameObject().GetScene(), &app.Scenes().KeptScene());
    // The container and the scene have to agree on one object; a second renderer made by the
    // container would not be the one in the scene.
    EXPECT_EQ(&container.Resolve<GizmoRenderer>(), gizmo);
    EXPECT_NE(app.Scenes().FindObjectOfType<GuiRenderer>(), nullptr);
    EXPECT_NO_THROW(gizmo->OnDrawGizmos()); // nothing is renderable: an empty pass
    container.Dispose();
}

struct ServiceFactory final : Runtime::Extensions::IFactory<std::shared_ptr<IService>> {
    // The container creates the factory itself, so the test has no instance to configure and
    // steers it through a static switch.
    static inline bool MakeNull = false;
    std::shared_ptr<IService> Create() override {
        return MakeNull ? nullptr : std::make_shared<SubstituteService>();
    }
};

TEST(BindingExtensionsTest, RebindValueTakesTheFactoryProductOrKeepsTheDefault) {
    // The switch is set on each pass, so the result does not depend on what an earlier test left
    // there.
    for (bool makeNull : {false, true}) {
        ServiceFactory::MakeNull = makeNull;
        engine::di::Container container{"Test"};
        // The default has to be bound before RebindValue, because it is what remains when the
        // factory returns null.
        container.Bind<IService>().To<DefaultService>().AsSingle();
        Runtime::Extensions::BindDefaultValueWithFactoryExtension::RebindValue<IService, ServiceFactory>(container);
        EXPECT_EQ(container.Resolve<IService>().Who(), makeNull ? "default" : "substitute");
        // Both outcomes have to stay single: resolving twice must not call the factory again or
        // build a second default.
        EXPECT_EQ(&container.Resolve<IService>(), &container.Resolve<IService>()); // single
    }
}

TEST(BindingExtensionsTest, FactoryInterfaceIsBoundToTheFactoryAsASingle) {
    struct OneParamFactory final : Runtime::Extensions::IFactory<std::shared_ptr<IService>, int> {
        std::shared_ptr<IService> Create(int) override { return std::make_shared<DefaultService>(); }
    };
    engine::di::Container container{"Test"};
    Runtime::Extensions::BindFactoryExtensions::BindFactoryInterface<IService, OneParamFactory, int>(container);
    using Factory = Runtime::Extensions::IFactory<std::shared_ptr<IService>, int>;
    auto& factory = container.Resolve<Factory>();
    // The factory is shared, but it may still return a new product from each Create.
    EXPECT_EQ(&factory, &container.Resolve<Factory>());
    EXPECT_EQ(factory.Create(1)->Who(), "default");
}

TEST(BindingExtensionsTest, DecoratorRunInstallsSceneBindingsThenInstallersThenLateInstallers) {
    // An installer that binds nothing and only notes that it was run.
    struct Step final : engine::di::IInstaller {
        Step(std::vector<std::string>& o, std::string n) : Order(o), Name(std::move(n)) {}
        void InstallBindings(engine::di::Container&) override { Order.push_back(Name); }
        std::vector<std::string>& Order;
        std::string Name;
    };
    std::vector<std::string> order;
    Runtime::Extensions::SceneDecoratorContext decorator;
    // The three kinds are added in the reverse of the order expected below, so the result shows
    // that the kind decides and not the order of the calls.
    decorator.AddLateInstaller(std::make_unique<Step>(order, "late"));
    decorator.AddInstaller(std::make_unique<Step>(order, "installer"));
    decorator.AddSceneBinding([&](engine::di::Container&) { order.push_back("scene"); });
    engine::di::Container container{"Scene"};
    Runtime::Extensions::ContextExtensions::Run(decorator, container);
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "installer", "late"}));
    // Run also leaves the container with the decorator, where it can be asked for afterwards.
    EXPECT_EQ(decorator.GetContainer(), &container);
}

} // namespace
