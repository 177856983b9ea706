/*
 * Checks the signal bus, where a signal is declared by type and optional identifier and then fired
 * to its subscribers. Delivery happens inside the Fire call, in subscription order, and disposing
 * the handle that Subscribe returns ends that subscription. Most tests drive a lone bus. The last
 * one installs buses through contexts and shows how a scene's bus passes signals it does not
 * declare on to the project's bus.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/rx/Disposable.h"

using namespace engine::di;
using engine::rx::DisposablePtr;
using ::testing::HasSubstr;

namespace {

struct SignalPing {
    int Value = 0;
};
struct SignalPong {
    int Value = 0;
};
enum class ELayer { Project, Local };

class SignalBase {
public:
    virtual ~SignalBase() = default;
};
// Has a virtual function and data of its own, so it takes up room in front of SignalBase in the
// type below.
struct Padding {
    virtual ~Padding() = default;
    long Bytes[4] = {};
};
// SignalBase is not the first base, so the object's address differs from the base's.
struct SignalOpenNamed : Padding, SignalBase {
    std::string Name;
};

using Journal = std::vector<std::string>;

} // namespace

TEST(SignalBusTest, NestedFiresDeliverInsideTheOuterDeliveryInSubscriptionOrder) {
    SignalBus bus;
    bus.DeclareSignal<SignalPing>();
    bus.DeclareSignal<SignalPong>();
    Journal journal;
    auto a = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        journal.push_back("a" + std::to_string(s.Value));
        // Fires only for the value 1, in the middle of the outer delivery.
        if (s.Value == 1) bus.Fire(SignalPong{2});
    });
    auto pong = bus.Subscribe<SignalPong>([&](const SignalPong& s) { journal.push_back("pong" + std::to_string(s.Value)); });
    auto b = bus.Subscribe<SignalPing>([&] { journal.push_back("b"); });
    bus.Fire(SignalPing{1});
    // The nested signal is finished before the outer one goes on to "b"; a queued delivery would
    // give a1, b, pong2.
    EXPECT_EQ(journal, (Journal{"a1", "pong2", "b"}));
}

TEST(SignalBusTest, SubscribersChangedDuringAFireActLikeASubject) {
    SignalBus bus;
    bus.DeclareSignal<SignalPing>();
    Journal journal;
    // Declared before the first subscriber, which captures both by reference. `second` is filled
    // before the first Fire, so the callback never meets a null handle there.
    DisposablePtr late, second;
    auto first = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        journal.push_back("first" + std::to_string(s.Value));
        // Runs on both fires, so disposing the same handle twice must do no harm.
        second->Dispose();
        if (!late) late = bus.Subscribe<SignalPing>([&](const SignalPing& t) { journal.push_back("late" + std::to_string(t.Value)); });
    });
    second = bus.Subscribe<SignalPing>([&] { journal.push_back("second"); });
    bus.Fire(SignalPing{1});
    bus.Fire(SignalPing{2});
    // In the first fire "second" is removed before its turn, and "late" joins too late to hear 1.
    // The next fire reaches first and then late.
    EXPECT_EQ(journal, (Journal{"first1", "first2", "late2"}));
    // The two left are first and late.
    EXPECT_EQ(bus.SubscriberCount<SignalPing>(), 2u);
}

TEST(SignalBusTest, IdentifiersMakeSeparateSignalsAndAFireHandsEveryoneTheSameObject) {
    SignalBus bus;
    bus.DeclareSignal<SignalPing>({.Identifier = ELayer::Project});
    bus.DeclareSignal<SignalPing>({.Identifier = ELayer::Local});
    std::vector<const SignalPing*> seen;
    auto project = bus.Subscribe<SignalPing>([&](const SignalPing& s) { seen.push_back(&s); }, ELayer::Project);
    auto again = bus.Subscribe<SignalPing>([&](const SignalPing& s) { seen.push_back(&s); }, ELayer::Project);
    int local = 0;
    auto localSub = bus.Subscribe<SignalPing>([&] { ++local; }, ELayer::Local);
    SignalPing ping{3};
    bus.Fire(ping, ELayer::Project);
    // Comparing addresses shows that both subscribers got the caller's own object, not a copy.
    EXPECT_EQ(seen, (std::vector<const SignalPing*>{&ping, &ping}));
    EXPECT_EQ(local, 0);
    EXPECT_THROW(bus.Fire(ping), SignalError); // declared only with identifiers
}

TEST(SignalBusTest, MissingSubscriberResponses) {
    // Pairs a signal's own setting with the default of its bus. The signal's setting wins unless
    // it is Default, which defers to the bus: Ignore on a Throw bus stays silent, while Default on
    // a Throw bus throws.
    struct Case {
        EMissingSubscriber Declared;
        EMissingSubscriber BusDefault;
        bool Logs;
        bool Throws;
    };
    const Case cases[] = {
        {EMissingSubscriber::Ignore, EMissingSubscriber::Throw, false, false},
        {EMissingSubscriber::Warn, EMissingSubscriber::Ignore, true, false},
        {EMissingSubscriber::Throw, EMissingSubscriber::Ignore, false, true},
        {EMissingSubscriber::Default, EMissingSubscriber::Warn, true, false},
        {EMissingSubscriber::Default, EMissingSubscriber::Throw, false, true},
        {EMissingSubscriber::Default, EMissingSubscriber::Default, true, false}, // the bus warns by default
    };
    for (const Case& c : cases) {
        // Created anew for each case, so lines from an earlier row cannot be counted.
        engine::LogCapture log;
        SignalBus bus({.DefaultMissingSubscriber = c.BusDefault});
        bus.DeclareSignal<SignalPing>({.MissingSubscriber = c.Declared});
        if (c.Throws) {
            EXPECT_THROW(bus.Fire(SignalPing{}), SignalError);
        } else {
            bus.Fire(SignalPing{});
        }
        EXPECT_EQ(log.Contains("Signal '(anonymous namespace)::SignalPing' fired without subscribers"), c.Logs)
            << static_cast<int>(c.Declared) << "/" << static_cast<int>(c.BusDefault);
        auto sub = bus.Subscribe<SignalPing>([] {});
        bus.Fire(SignalPing{}); // with a subscriber every response is silent
        // The count still reflects just the first fire: one line if the case logs, none if it
        // ignores or throws.
        EXPECT_EQ(log.Lines().size(), c.Logs ? 1u : 0u);
    }
}

TEST(SignalBusTest, UndeclaredOrTwiceDeclaredSignalsAreErrors) {
    SignalBus bus;
    EXPECT_THAT([&] { bus.Fire(SignalPing{}); },
                ::testing::ThrowsMessage<SignalError>(HasSubstr("Fired undeclared signal '(anonymous namespace)::SignalPing'")));
    // Subscribing and asking for a stream need a declaration just as firing does.
    EXPECT_THROW(bus.Subscribe<SignalPing>([] {}), SignalError);
    EXPECT_THROW(bus.GetStream<SignalPing>(), SignalError);
    bus.DeclareSignal<SignalPing>({.Identifier = ELayer::Local});
    // Type and identifier together form the key, so repeating both is what makes this an error.
    EXPECT_THAT([&] { bus.DeclareSignal<SignalPing>({.Identifier = ELayer::Local}); },
                ::testing::ThrowsMessage<SignalError>(HasSubstr("(id (anonymous namespace)::ELayer(1)) is already declared")));
}

TEST(SignalBusTest, AnUntypedFireReachesSubscribersOfTheRuntimeType) {
    SignalBus bus;
    bus.DeclareSignal<SignalOpenNamed>();
    std::string opened;
    const SignalOpenNamed* received = nullptr;
    auto sub = bus.Subscribe<SignalOpenNamed>([&](const SignalOpenNamed& s) {
        opened = s.Name;
        received = &s;
    });
    SignalOpenNamed signal;
    signal.Name = "Hud";
    const SignalBase& base = signal;
    // Looks up the signal by the object's runtime type, SignalOpenNamed, not by the SignalBase
    // type of the reference.
    bus.FireObject(base);
    EXPECT_EQ(opened, "Hud");
    // The base reference points inside the object, so the bus has to get back to the start of the
    // full object before delivering it.
    EXPECT_EQ(received, &signal);

    // Derives from SignalBase but is never declared, so its runtime type finds no signal.
    struct SignalUnknown : SignalBase {};
    EXPECT_THROW(bus.FireObject(static_cast<const SignalBase&>(SignalUnknown{})), SignalError);
}

TEST(SignalBusTest, StreamSubscriptionsDeliverUntilDisposed) {
    SignalBus bus;
    bus.DeclareSignal<SignalPing>({.Identifier = ELayer::Local, .MissingSubscriber = EMissingSubscriber::Ignore});
    engine::rx::IObservable<SignalPing>& stream = bus.GetStream<SignalPing>(ELayer::Local);
    // Repeated calls return the same stream, not a new one for each caller.
    EXPECT_EQ(&stream, &bus.GetStream<SignalPing>(ELayer::Local));
    std::vector<int> seen;
    engine::rx::CompositeDisposable owner; // the subscriber's lifetime
    // The composite takes over the handle, so disposing the owner ends the subscription.
    owner.Add(stream.Subscribe([&](const SignalPing& s) { seen.push_back(s.Value); }));
    bus.Fire(SignalPing{1}, ELayer::Local);
    owner.Dispose();
    bus.Fire(SignalPing{2}, ELayer::Local);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(SignalBusTest, ASubscriptionTiedToAnObjectEndsWhenTheObjectIsDestroyed) {
    engine::SceneManager scenes;
    engine::GameObject& view = scenes.CreateScene("s").CreateGameObject("view");
    SignalBus bus;
    // The second Fire has no subscriber left; Ignore keeps that from being logged.
    bus.DeclareSignal<SignalPing>({.MissingSubscriber = EMissingSubscriber::Ignore});
    int heard = 0;
    // No handle is kept here: destroying the view is what ends the subscription.
    bus.SubscribeUntilDestroyed<SignalPing>(view, [&] { ++heard; });
    bus.Fire(SignalPing{});
    // Takes effect before the next Fire, and `view` must not be used after it.
    engine::DestroyImmediate(view);
    bus.Fire(SignalPing{});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bus.SubscriberCount<SignalPing>(), 0u);
}

TEST(SignalBusTest, DisposingTheBusInsideADeliveryStopsItSafely) {
    // Held by pointer so that the bus can be destroyed before the subscription handles.
    auto bus = std::make_unique<SignalBus>();
    bus->DeclareSignal<SignalPing>();
    int later = 0;
    // Disposes the bus while it is still delivering; the second subscriber must then be skipped,
    // so `later` stays 0.
    auto first = bus->Subscribe<SignalPing>([&] { bus->Dispose(); });
    auto second = bus->Subscribe<SignalPing>([&] { ++later; });
    bus->Fire(SignalPing{});
    EXPECT_EQ(later, 0);
    bus->Fire(SignalPing{}); // ignored once disposed
    bus.reset();
    first->Dispose(); // outliving the bus is harmless
}

TEST(SignalBusTest, SceneContainersGetTheirOwnBusChainedToTheProjectBus) {
    Context project({.Name = "Project"});
    Container& projectContainer = project.GetContainer();
    // Installed in the project alone; the scene created below still gets a bus of its own.
    SignalBusInstaller::Install(projectContainer, {.DefaultMissingSubscriber = EMissingSubscriber::Throw});
    // Signals are declared on the container, and both declarations come before Run.
    DeclareSignal<SignalPing>(projectContainer);
    DeclareSignal<SignalPong>(projectContainer, {.Identifier = ELayer::Project});
    project.Run();
    SignalBus& projectBus = projectContainer.Resolve<SignalBus>();
    Journal journal;
    auto projectSub = projectBus.Subscribe<SignalPing>([&] { journal.push_back("project hears ping"); });

    {
        Context scene({.Name = "Scene"}, &project);
        Container& sceneContainer = scene.GetContainer();
        DeclareSignal<SignalPong>(sceneContainer, {.Identifier = ELayer::Local});
        scene.Run();
        SignalBus& sceneBus = sceneContainer.Resolve<SignalBus>();
        ASSERT_NE(&sceneBus, &projectBus);
        EXPECT_EQ(sceneBus.Parent(), &projectBus);
        // Inherited from the project's bus, as the scene sets no options itself.
        EXPECT_EQ(sceneBus.DefaultMissingSubscriber(), EMissingSubscriber::Throw);

        // Ping is declared only in the project, so this subscription ends up on the project's
        // signal.
        auto scenePing = sceneBus.Subscribe<SignalPing>([&] { journal.push_back("scene hears ping"); });
        auto sceneLocal = sceneBus.Subscribe<SignalPong>([&] { journal.push_back("scene hears local pong"); }, ELayer::Local);
        // Travels up to the project's signal, where the project's subscriber comes first because
        // it subscribed earlier.
        sceneBus.Fire(SignalPing{});
        sceneBus.Fire(SignalPong{}, ELayer::Local);
        // Declarations are visible from child to parent only: the project does not see the scene's
        // signal.
        EXPECT_FALSE(projectBus.IsDeclared<SignalPong>(ELayer::Local));
        EXPECT_THROW(projectBus.Fire(SignalPong{}, ELayer::Project), SignalError); // declared to throw, nobody listens
    }
    // The scene's subscription to the project signal ended with the scene.
    projectBus.Fire(SignalPing{});
    EXPECT_EQ(journal, (Journal{"project hears ping", "scene hears ping", "scene hears local pong", "project hears ping"}));
    // Just the project's own subscriber is left.
    EXPECT_EQ(projectBus.SubscriberCount<SignalPing>(), 1u);
}
