/*
 * Tests the view collections: plain, pooled and resizable lists, keyed collections, and the static
 * ones that take over views already in the scene. Each test builds a CollectionWorld, which sets
 * up a collection with a row template, a root to put rows under and a container to inject from.
 * The Row then records what was done to it, so the tests read the outcome from the row, the
 * collection's count and the root's children. Destroyed objects go away at the end of the frame,
 * so EndFrame() comes before checks that something is gone.
 */
#include <gtest/gtest.h>

#include "QuilvoFixture.h"
#include "quilvo/Abstracts/UiListCollection.h"
#include "quilvo/Abstracts/UiPooledCollection.h"
#include "quilvo/Abstracts/UiStaticCollection.h"
#include "quilvo/Abstracts/UiUniqueCollection.h"
#include "quilvo/Interfaces/IParametrizedView.h"
#include "quilvo/Interfaces/IUniqueView.h"

using namespace Quilvo::Abstracts;
using Quilvo::Interfaces::IParametrizedView;
using Quilvo::Interfaces::IUniqueView;

namespace {

// Its address is what matters: a row that points to the shared instance was injected from the
// container.
struct Config {
    int Bonus = 0;
};

// A view that takes zero, two or more arguments depending on the interface used. The longer
// Parametrize() overloads pass on to the shorter ones, so the counter rises by one per call at any
// arity. An Id of -1 means the row was never given one.
class Row : public UiView, public IParametrizedView<int>, public IParametrizedView<int, std::string>,
            public IParametrizedView<int, std::string, double, char, bool, long, unsigned>,
            public IUniqueView<int>, public engine::di::IInjectable {
public:
    void Parametrize(int id) override {
        Id = id;
        ++Parametrized;
    }
    void Parametrize(int id, std::string label) override {
        Parametrize(id);
        Label = std::move(label);
    }
    // The middle arguments are ignored. Keeping the last one is enough to show that the whole list
    // arrived in order.
    void Parametrize(int id, std::string label, double, char, bool, long, unsigned last) override {
        Parametrize(id, std::move(label));
        Last = last;
    }
    // The key is the Id, so it is only meaningful once the row has been parametrized or the Id was
    // set by hand.
    int Key() const override { return Id; }
    void InjectFrom(engine::di::Container& container) override { Injected = &container.Resolve<Config>(); }

    int Id = -1;
    int Parametrized = 0;
    std::string Label;
    unsigned Last = 0;
    Config* Injected = nullptr;
};

// Holder carries the collections and Root is the parent of the rows. Both are references into
// Scenes, so Scenes has to be declared before them.
struct CollectionWorld {
    engine::SceneManager Scenes;
    engine::GameObject& Holder = Scenes.CreateScene("ui").CreateUiObject("list");
    engine::GameObject& Root = Holder.CreateUiChild("root");
    engine::di::Container Container;
    Config Shared;

    CollectionWorld() { Container.Bind<Config>().FromInstance(Shared); }

    // Setup() and the injection both come before the first Create(), which needs the template, the
    // root and the container. Collections made in one test share the same root, so its child count
    // covers the rows of all of them.
    template <class TCollection>
    TCollection& Make() {
        auto& collection = Holder.AddComponent<TCollection>();
        collection.Setup(QuilvoTest::ViewTemplate<Row>("row"), &Root.GetTransform());
        collection.InjectFrom(Container);
        return collection;
    }
    void EndFrame() { Scenes.EndOfFrame(); }
};

std::vector<int> Ids(const std::vector<Row*>& rows) {
    std::vector<int> ids;
    for (Row* row : rows) ids.push_back(row->Id);
    return ids;
}

// Without arguments the row is shown and injected but never parametrized. The seven-argument form
// is called through the factory interface to check that path as well.
TEST(UiCollectionTest, ListCreatesShowsAndInjectsUnderTheRootAtEveryArity) {
    CollectionWorld w;
    auto& none = w.Make<UiListCollection<Row>>();
    Row& plain = none.Create();
    EXPECT_EQ(plain.Parametrized, 0);
    EXPECT_TRUE(plain.IsShow());
    EXPECT_EQ(plain.GetTransform().Parent(), &w.Root.GetTransform());
    EXPECT_EQ(plain.Injected, &w.Shared);

    auto& two = w.Make<UiListCollection<int, std::string, Row>>();
    Row& labelled = two.Create(4, "four");
    EXPECT_EQ(labelled.Id, 4);
    EXPECT_EQ(labelled.Label, "four");

    auto& seven = w.Make<UiListCollection<int, std::string, double, char, bool, long, unsigned, Row>>();
    Quilvo::Interfaces::IUiFactory<int, std::string, double, char, bool, long, unsigned, Row>& factory = seven;
    EXPECT_EQ(factory.Create(7, "seven", 1.0, 'c', true, 2L, 9u).Last, 9u);
}

// Starting from 1, 2, 3, RemoveAt(0) drops 1 and Remove(b) drops 2, which leaves only 3 at index
// 0. That makes 1 the first index out of range.
TEST(UiCollectionTest, ListRemovesByPositionAndViewAndFailsBeforeDestroying) {
    CollectionWorld w;
    auto& list = w.Make<UiListCollection<int, Row>>();
    Row& a = list.Create(1);
    Row& b = list.Create(2);
    list.Create(3);
    engine::Ref<Row> refA(&a);
    list.RemoveAt(0);
    list.Remove(b);
    EXPECT_EQ(Ids(list.GetEnumerator()), std::vector<int>({3}));
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW((void)list[1], std::out_of_range);
    // This row sits under the same root but belongs to another collection. Removing it must throw
    // and leave it alive, which the weak reference shows after the end of the frame.
    auto& other = w.Make<UiListCollection<int, Row>>();
    Row& stranger = other.Create(9);
    engine::Ref<Row> refStranger(&stranger);
    EXPECT_THROW(list.Remove(stranger), std::invalid_argument);
    EXPECT_EQ(list.Count(), 1);
    w.EndFrame();
    EXPECT_FALSE(refA);
    EXPECT_TRUE(refStranger);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// A despawned row is hidden and kept. The next Create() hands out that same object with new
// arguments and puts it at the end, so the order is 2, 3 although the object was first in the
// list.
TEST(UiCollectionTest, PooledReusesTheDespawnedObjectAndParametrizesItAnew) {
    CollectionWorld w;
    auto& pool = w.Make<UiPooledCollection<int, Row>>();
    Row& a = pool.Create(1);
    pool.Create(2);
    pool.Despawn(a);
    EXPECT_FALSE(a.IsShow());
    Row& c = pool.Create(3);
    EXPECT_EQ(&c, &a);
    EXPECT_EQ(c.Id, 3);
    EXPECT_TRUE(c.IsShow());
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(Ids(pool.GetEnumerator()), std::vector<int>({2, 3}));
    // A row that belongs to a plain list is refused by the pool. It stays under the shared root
    // and is counted below.
    EXPECT_THROW(pool.Despawn(*w.Make<UiListCollection<int, Row>>().Create(5).GetGameObject().GetComponent<Row>()),
                 std::invalid_argument);
    // Clear() moves both rows to the spare ones instead of destroying them. The root then has
    // three children: these two and the row of the plain list above.
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.PoolCount(), 2);
    EXPECT_EQ(w.Root.ChildCount(), 3); // spare views stay hidden under the root
}

// Shrinking from three to one drops rows from the front, so the last one, marked 30, survives.
// Growing again appends behind it, which leaves it at index 0.
TEST(UiCollectionTest, ResizeKeepsTheNewestAndAppendsAfterIt) {
    CollectionWorld w;
    auto& list = w.Make<UiResizableListCollection<Row>>();
    list.Resize(3);
    list[2].Id = 30;
    list.Resize(1);
    EXPECT_EQ(Ids(list.GetEnumerator()), std::vector<int>({30}));
    list.Resize(3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].Id, 30);
    EXPECT_THROW(list.Resize(-1), std::invalid_argument);
}

// These rows were in the scene before the collection. RemoveAt() destroys the row, while Clear()
// only lets go of it, so b stays alive and active.
TEST(UiCollectionTest, StaticListClearForgetsAndRemoveDestroys) {
    CollectionWorld w;
    Row& a = w.Root.CreateUiChild("a").AddComponent<Row>();
    Row& b = w.Root.CreateUiChild("b").AddComponent<Row>();
    engine::Ref<Row> refA(&a), refB(&b);
    auto& list = w.Holder.AddComponent<UiStaticCollection<Row>>(std::vector<Row*>{&a, &b});
    list.RemoveAt(0);
    list.Clear();
    w.EndFrame();
    EXPECT_FALSE(refA);
    // Must stop the test on failure, because the next line uses b.
    ASSERT_TRUE(refB);
    EXPECT_TRUE(b.GetGameObject().ActiveSelf());
    EXPECT_EQ(list.Count(), 0);
}

// The keys 3, 1, 2 are not in sorted order, so sorting by key would show up here. Looking up an
// absent key gives null, but removing one throws.
TEST(UiCollectionTest, OrderedKeysEnumerateInInsertionOrderAndAbsentKeyIsNull) {
    CollectionWorld w;
    auto& ordered = w.Make<UiUniqueOrderedCollection<int, std::string, Row>>();
    for (int key : {3, 1, 2}) ordered.Create(key, "k");
    EXPECT_EQ(Ids(ordered.GetEnumerator()), std::vector<int>({3, 1, 2}));
    EXPECT_EQ(ordered[7], nullptr);
    ordered.Remove(1);
    EXPECT_EQ(Ids(ordered.GetEnumerator()), std::vector<int>({3, 2}));
    EXPECT_THROW(ordered.Remove(1), std::out_of_range);
}

// Here, unlike in the ordered collection, looking up an absent key throws. A second Create(5) also
// throws, and the first row stays mapped to the key.
TEST(UiCollectionTest, KeyedRejectsDuplicatesAndAbsentKeys) {
    CollectionWorld w;
    auto& keyed = w.Make<UiUniqueCollection<int, Row>>();
    Row& first = keyed.Create(5);
    EXPECT_TRUE(keyed.Contains(5));
    EXPECT_EQ(keyed[5], &first);
    EXPECT_THROW((void)keyed[6], std::out_of_range);
    EXPECT_THROW(keyed.Create(5), std::invalid_argument);
    EXPECT_EQ(keyed.Count(), 1);
    EXPECT_EQ(keyed[5], &first);
    w.EndFrame();
    EXPECT_EQ(w.Root.ChildCount(), 1); // the rejected copy does not linger
    keyed.Clear();
    EXPECT_FALSE(keyed.Contains(5));
}

// The ids are set before the collection is added, since the keys are read from the views at that
// point. Clear() destroys the remaining row, unlike in the static list without keys.
TEST(UiCollectionTest, KeyedStaticMapsSceneViewsAndDestroysOnRemove) {
    CollectionWorld w;
    Row& a = w.Root.CreateUiChild("a").AddComponent<Row>();
    Row& b = w.Root.CreateUiChild("b").AddComponent<Row>();
    a.Id = 1;
    b.Id = 2;
    auto& keyed = w.Holder.AddComponent<UiUniqueStaticCollection<int, Row>>(std::vector<Row*>{&a, &b});
    EXPECT_EQ(keyed[2], &b);
    keyed.Remove(1);
    EXPECT_EQ(keyed.Views(), std::vector<Row*>({&b}));
    EXPECT_THROW(keyed.Remove(1), std::out_of_range);
    keyed.Clear();
    w.EndFrame();
    EXPECT_EQ(w.Root.ChildCount(), 0);
    Row& c = w.Root.CreateUiChild("c").AddComponent<Row>();
    Row& d = w.Root.CreateUiChild("d").AddComponent<Row>();
    // Both rows still have the default Id of -1, so their keys collide. The extra parentheses keep
    // the commas of the template arguments from splitting the macro's arguments.
    EXPECT_THROW((w.Holder.AddComponent<UiUniqueStaticCollection<int, Row>>(std::vector<Row*>{&c, &d})),
                 std::invalid_argument);
}

} // namespace
