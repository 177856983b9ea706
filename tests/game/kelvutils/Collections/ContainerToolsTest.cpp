/*
 * Pins down the results of the container helpers on small inputs, above all at the edges: empty or
 * absent containers, indices out of range, ties and elements that don't match. Helpers that take a
 * fallback return it when there is no answer, and the element type's default value when none was
 * given. Several tests record the elements a callback sees, since the order of visits and the
 * stopping point are part of the contract.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvutils/Collections/ContainerTools.h"

namespace ct = ContainerTools;

namespace {

// The name tells apart elements whose keys are equal, which the key alone could not.
struct Keyed {
    std::string Name;
    float Key;
};

// Returns a preset number and keeps the bounds it was asked for, so a test can check the requested
// range as well as the element drawn. The bounds start at -1, which differs from the values a draw
// from a filled list passes.
struct FixedRandom {
    int Next;
    int LastMin = -1, LastMax = -1;
    int Range(int min, int max) {
        LastMin = min;
        LastMax = max;
        return Next;
    }
};

TEST(ContainerToolsTest, AtAnswersTheFallbackOutsideTheSequence) {
    const std::vector<int> list{10, 20, 30};
    const std::vector<int>* absent = nullptr;
    const std::array<std::string, 2> array{"a", "b"};

    EXPECT_EQ(ct::At(list, 2, 99), 30);
    EXPECT_EQ(ct::At(list, 3, 99), 99);
    EXPECT_EQ(ct::At(list, -1, 99), 99);
    // Without a fallback the answer is a default-constructed element: 0 here, and an empty string
    // for the array below.
    EXPECT_EQ(ct::At(list, 5), 0);
    // A null pointer to a container is treated like an empty one.
    EXPECT_EQ(ct::At(absent, 0, 99), 99);
    EXPECT_EQ(ct::At(array, 1), "b");
    EXPECT_EQ(ct::At(array, 2), "");

    const std::map<std::string, int> dict{{"x", 1}};
    const std::map<std::string, int>* absentDict = nullptr;
    EXPECT_EQ(ct::At(dict, "x", 7), 1);
    EXPECT_EQ(ct::At(dict, "y", 7), 7);
    EXPECT_EQ(ct::At(absentDict, "x", 7), 7);
}

TEST(ContainerToolsTest, AtRandomDrawsAnIndexBelowTheCount) {
    const std::vector<int> list{4, 5, 6};
    FixedRandom random{.Next = 2};
    EXPECT_EQ(ct::AtRandom(list, random, -1), 6);
    EXPECT_EQ(random.LastMin, 0);
    // The upper bound is exclusive: three elements ask for 0 to 3, so the highest index that can
    // be drawn is 2.
    EXPECT_EQ(random.LastMax, 3);
    const std::vector<int> empty;
    // Next is still 2, which is no valid index here, so the fallback has to be chosen instead of
    // an element.
    EXPECT_EQ(ct::AtRandom(empty, random, -1), -1);
}

TEST(ContainerToolsTest, FoldSeedsWithTheFirstElementOrTakesTheAccumulator) {
    auto concat = [](std::string acc, const std::string& e) { return "(" + acc + e + ")"; };
    int calls = 0;
    auto counted = [&](std::string acc, const std::string& e) { ++calls; return acc + e; };

    // The brackets show the grouping from the left: \"a\" is the seed, then comes \"(ab)\", then
    // \"((ab)c)\".
    EXPECT_EQ(ct::Fold(std::vector<std::string>{"a", "b", "c"}, concat), "((ab)c)");
    // A single element is the seed and the result at once, so the function is never called.
    EXPECT_EQ(ct::Fold(std::vector<std::string>{"a"}, counted), "a");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ct::Fold(std::vector<std::string>{}, concat), "");
    // With a start value the first element is folded too: 9, then 91, 912 and 9123.
    EXPECT_EQ(ct::Fold(std::vector<int>{1, 2, 3}, [](int acc, int e) { return acc * 10 + e; }, 9), 9123);
    EXPECT_EQ(ct::Fold(std::vector<int>{}, [](int acc, int e) { return acc + e; }, 5), 5);
}

TEST(ContainerToolsTest, MinAndMaxValueLetTheLaterOfEqualKeysWin) {
    const std::vector<Keyed> maxKeys{{"a", 2}, {"b", 5}, {"c", 5}};
    const std::vector<Keyed> minKeys{{"a", 1}, {"b", 1}};
    auto key = [](const Keyed& k) { return k.Key; };

    // \"b\" and \"c\" tie at 5 and the later one is returned; a strict comparison in the helper
    // would give \"b\".
    EXPECT_EQ(ct::MaxValue(maxKeys, key).Name, "c");
    EXPECT_EQ(ct::MinValue(minKeys, key).Name, "b");
    EXPECT_EQ(ct::MinValue(std::vector<Keyed>{}, key, Keyed{"none", 0}).Name, "none");
    const std::vector<Keyed>* absent = nullptr;
    EXPECT_EQ(ct::MaxValue(absent, key, Keyed{"none", 0}).Name, "none");
    // Keys that never compare with the bound: the fallback, not an arbitrary element.
    const std::vector<Keyed> nan{{"a", std::nanf("")}};
    EXPECT_EQ(ct::MinValue(nan, key, Keyed{"none", 0}).Name, "none");
    EXPECT_EQ(ct::MaxValue(nan, key, Keyed{"none", 0}).Name, "none");
}

TEST(ContainerToolsTest, AnyAndAllStopAtTheDecidingElement) {
    const std::vector<int> list{1, 2, 3, 4};
    std::vector<int> seen;
    EXPECT_TRUE(ct::Any(list, [&](int e) { seen.push_back(e); return e == 2; }));
    // The 2 settles the answer, so 3 and 4 are not visited.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    EXPECT_FALSE(ct::All(list, [&](int e) { seen.push_back(e); return e < 3; }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(ct::Any(std::vector<int>{}, [](int) { return true; }));
    // With no elements nothing can contradict All, whatever the predicate says.
    EXPECT_TRUE(ct::All(std::vector<int>{}, [](int) { return false; }));
}

TEST(ContainerToolsTest, QueriesWithTheirDefaults) {
    const std::vector<int> list{3, 8, 5, 8};
    EXPECT_EQ(ct::IndexOf(list, [](int e) { return e == 8; }), 1);
    EXPECT_EQ(ct::IndexOf(list, [](int e) { return e == 9; }), -1);
    EXPECT_EQ(ct::IndexOf(list, [](int e) { return e == 9; }, 42), 42);
    EXPECT_EQ(ct::Filter(list, [](int e) { return e > 4; }), (std::vector<int>{8, 5, 8}));
    // A callback with two parameters also gets the index: 8 at index 1 gives 8 * 10 + 1 = 81.
    EXPECT_EQ(ct::Map(list, [](int e, int i) { return e * 10 + i; }), (std::vector<int>{30, 81, 52, 83}));
    EXPECT_EQ(ct::Map(list, [](int e) { return std::to_string(e); })[2], "5");
    EXPECT_EQ(ct::Count(list, [](int e) { return e == 8; }), 2);
    EXPECT_EQ(ct::Sum(list, [](int e) { return e; }), 24);
    // The third argument is a start value, added to the sum of 24.
    EXPECT_EQ(ct::Sum(list, [](int e) { return e; }, 100), 124);
    EXPECT_EQ(ct::Last(list), 8);
    EXPECT_EQ(ct::Last(std::vector<int>{}, -1), -1);
    EXPECT_EQ(ct::Find(list, [](int e) { return e > 4; }), 8);
    EXPECT_EQ(ct::Find(list, [](int e) { return e > 9; }, -1), -1);
    EXPECT_TRUE(ct::Contains(list, 5));
    EXPECT_FALSE(ct::Contains(list, 4));
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(ct::IsNullOrEmpty(absent));
    EXPECT_TRUE(ct::IsNullOrEmpty(std::map<int, int>{}));
    EXPECT_FALSE(ct::IsNullOrEmpty(list));
}

TEST(ContainerToolsTest, FindInRangeScansInTheDirectionOfTheIndices) {
    const std::vector<int> list{0, 1, 2, 3, 4, 5};
    std::vector<int> seen;
    // Returning false keeps the scan going, so the record shows the whole range.
    auto record = [&](int e) { seen.push_back(e); return false; };

    // Both ends are inclusive, and a first index above the second makes the scan run downwards.
    EXPECT_EQ(ct::FindInRange(list, 4, 1, record, -1), -1);
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1}));
    seen.clear();
    // Equal ends still visit one element.
    ct::FindInRange(list, 2, 2, record, -1);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(ct::FindInRange(list, 1, 5, [](int e) { return e % 2 == 0; }, -1), 2);
    // The range is checked against the list, not clipped: six elements allow indices 0 to 5, so 6
    // is refused.
    EXPECT_THROW(ct::FindInRange(list, 0, 6, record, -1), std::invalid_argument);
    EXPECT_THROW(ct::FindInRange(list, -1, 3, record, -1), std::invalid_argument);
}

TEST(ContainerToolsTest, RemoveTakesOnlyAMatchingElement) {
    std::vector<int> list{0, 5, 7, 5};
    // Only the first 5 goes; the one at the end stays and the others keep their order.
    EXPECT_TRUE(ct::Remove(list, [](int e) { return e == 5; }));
    EXPECT_EQ(list, (std::vector<int>{0, 7, 5}));
    // Nothing matches: the default-valued element 0 stays.
    EXPECT_FALSE(ct::Remove(list, [](int e) { return e > 10; }));
    EXPECT_EQ(list, (std::vector<int>{0, 7, 5}));
}

TEST(ContainerToolsTest, RenameKeyMovesTheValueOrThrowsLeavingTheMap) {
    std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    // The target key already exists, and its value 2 is replaced by the moved 1.
    ct::RenameKey(dict, "a", "b");
    EXPECT_EQ(dict, (std::map<std::string, int>{{"b", 1}}));
    EXPECT_THROW(ct::RenameKey(dict, "zz", "c"), std::out_of_range);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"b", 1}}));
    // Renaming a key to itself must keep the entry; storing under the new name and then erasing
    // the old one would lose it.
    ct::RenameKey(dict, "b", "b");
    EXPECT_EQ(dict, (std::map<std::string, int>{{"b", 1}}));
}

TEST(ContainerToolsTest, PopAndAddNotNull) {
    std::vector<int> list{1, 2};
    // Pop takes from the end and shrinks the list, so the third call finds it empty and returns
    // the fallback.
    EXPECT_EQ(ct::Pop(list, -1), 2);
    EXPECT_EQ(ct::Pop(list, -1), 1);
    EXPECT_EQ(ct::Pop(list, -1), -1);

    int x = 3;
    std::vector<int*> pointers;
    // The argument is returned whether or not it was stored, so a call can be used inside an
    // expression.
    EXPECT_EQ(ct::AddNotNull(pointers, static_cast<int*>(nullptr)), nullptr);
    EXPECT_EQ(ct::AddNotNull(pointers, &x), &x);
    EXPECT_EQ(pointers, (std::vector<int*>{&x}));
}

TEST(ContainerToolsTest, WalkSeesTheListGrowDuringForEach) {
    std::vector<int> list{1, 2};
    std::vector<int> seen;
    // The callback appends to the list being walked, which may reallocate its storage. The walk
    // therefore can't rely on iterators or on a size taken at the start. The appended 3 is visited
    // at index 2 and gives 32.
    ct::ForEach(list, [&](int e, int index) {
        seen.push_back(e * 10 + index);
        if (e == 1) list.push_back(3);
    });
    EXPECT_EQ(seen, (std::vector<int>{10, 21, 32}));
}

TEST(ContainerToolsTest, DictionaryValuesInEnumerationOrder) {
    // A std::map enumerates by key, so the values come out as a, b, c although they are listed in
    // another order.
    const std::map<int, std::string> dict{{2, "b"}, {1, "a"}, {3, "c"}};
    EXPECT_EQ(ct::ToList(dict), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ct::FindAll(dict, [](const auto& pair) { return pair.first != 2; }),
              (std::vector<std::string>{"a", "c"}));
}

} // namespace
