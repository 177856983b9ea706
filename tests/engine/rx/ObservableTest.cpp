/*
 * Checks who is told of a value, and in what order, even when subscriptions change while a value
 * is being delivered. Subscribe hands back a disposable that ends the subscription, and a
 * composite disposable ends several together. Calls are recorded in lists or counters, which the
 * tests compare at the end.
 */
#include <gtest/gtest.h>

#include "engine/rx/ReactiveProperty.h"

using namespace engine::rx;

TEST(ReactivePropertyTest, SubscribeDeliversCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> level(3);
    std::vector<int> seen;
    auto sub = level.Subscribe([&](const int& v) { seen.push_back(v); });
    level.SetValue(3);
    level.SetValue(4);
    // A plain set to 4 would be dropped as unchanged, like the 3 above; the forced call delivers
    // it anyway, hence the second 4.
    level.SetValueAndForceNotify(4);
    sub->Dispose();
    level.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
}

TEST(SubjectTest, ObserverAddedDuringDeliveryWaitsForTheNextValue) {
    Subject<int> subject;
    std::vector<std::string> seen;
    DisposablePtr late;
    auto first = subject.Subscribe([&](const int& v) {
        seen.push_back("first " + std::to_string(v));
        if (!late) late = subject.Subscribe([&](const int& w) { seen.push_back("late " + std::to_string(w)); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(SubjectTest, ObserverDisposedDuringDeliveryGetsNothingMore) {
    Subject<int> subject;
    std::vector<int> second;
    DisposablePtr secondSub;
    // secondSub is captured by reference and filled in before OnNext, so it is set by the time
    // this runs.
    auto first = subject.Subscribe([&](const int&) { secondSub->Dispose(); });
    secondSub = subject.Subscribe([&](const int& v) { second.push_back(v); });
    subject.OnNext(1);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(SubjectTest, NestedDeliveryReachesEveryObserverInOrder) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](const int& v) {
        seen.push_back("a" + std::to_string(v));
        // Without the check on 1 this would recurse without end. The nested 2 reaches both
        // observers before b receives 1.
        if (v == 1) subject.OnNext(2);
    });
    auto b = subject.Subscribe([&](const int& v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(CompositeDisposableTest, DisposesEverythingOnceAndLateAdditionsAtOnce) {
    CompositeDisposable composite;
    int disposed = 0;
    composite.Add(Disposable::Create([&] { ++disposed; }));
    composite.Add(Disposable::Create([&] { ++disposed; }));
    composite.Dispose();
    composite.Dispose();
    EXPECT_EQ(disposed, 2);
    composite.Add(Disposable::Create([&] { ++disposed; }));
    EXPECT_EQ(disposed, 3);
}
