/*
 * Checks an integer id type and the sequence that hands such ids out. An id converts to text and
 * to JSON and back, and malformed input must throw instead of yielding some id. The sequence hands
 * out its counter's value and moves on, passing over ids in use, and wraps to 0 at the end of the
 * range. UidGenerator keeps static state shared by its callers, so its test clears it first and
 * last; the wrap tests build their own UidSequence close to the top of the range to get there in a
 * few calls.
 */
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>

#include "kelvutils/Uid/Uid.h"
#include "kelvutils/Uid/UidJson.h"
#include "services/Uid/UidGenerator.h"

using KelvUtils::Uid;
using Services::Uid::UidGenerator;
using Services::Uid::UidSequence;

TEST(UidTest, ComparesHashesAndConvertsByValue) {
    EXPECT_EQ(Uid(5), Uid(5));
    EXPECT_NE(Uid(5), Uid(6));
    EXPECT_TRUE(Uid(5).Equals(std::any(Uid(5))));
    // The type held by the std::any counts too: a plain int 5 is not equal to Uid(5).
    EXPECT_FALSE(Uid(5).Equals(std::any(5)));
    EXPECT_EQ(std::hash<Uid>{}(Uid(5)), 5u);
    EXPECT_EQ(static_cast<int32_t>(Uid(-7)), -7);
    // Empty is -1, below the ids of the sequence, which start at 0.
    EXPECT_EQ(Uid::Empty.Value(), -1);
}

TEST(UidTest, TextFormRoundTripsThroughParse) {
    EXPECT_EQ(Uid(7).ToString(), "Uid #7");
    EXPECT_EQ(Uid::Empty.ToString(), "Uid #-1");
    EXPECT_EQ(Uid::Parse(Uid(42).ToString()), Uid(42));
    EXPECT_EQ(Uid::Parse(Uid::Empty.ToString()), Uid::Empty);
    EXPECT_EQ(Uid::Parse("Uid #2147483647"), Uid(2147483647));
}

TEST(UidTest, ParseRefusesShortOrNonNumericText) {
    // Stricter than std::stoi, which would read 12 from "12a", skip the blank before 3 and report
    // 2147483648, one past the int32_t maximum, as out_of_range. Here each of these must throw
    // invalid_argument.
    for (const char* text : {"", "Uid", "Uid #", "Uid #x", "Uid #12a", "Uid # 3", "Uid #2147483648"})
        EXPECT_THROW(Uid::Parse(text), std::invalid_argument) << text;
}

TEST(UidTest, SerializesAsAnObjectWithTheValueKey) {
    nlohmann::json json = Uid(7);
    EXPECT_EQ(json.dump(), R"({"_value":7})");
    EXPECT_EQ(nlohmann::json::parse(R"({"_value":-1})").get<Uid>(), Uid::Empty);
    // A missing `_value` key has to fail, not default to some id.
    EXPECT_THROW(nlohmann::json::parse(R"({"value":1})").get<Uid>(), nlohmann::json::exception);
}

TEST(UidGeneratorTest, CountsFromZeroAfterClearSkippingReservedIds) {
    UidGenerator::Clear();
    EXPECT_EQ(UidGenerator::Next(), Uid(0));
    EXPECT_EQ(UidGenerator::Next(), Uid(1));
    EXPECT_EQ(UidGenerator::Next(), Uid(2));
    UidGenerator::Reserve(Uid(3));
    // Reserving an id twice is harmless; 3 is simply passed over once and the next id is 4.
    UidGenerator::Reserve(Uid(3));
    EXPECT_EQ(UidGenerator::Next(), Uid(4));
    EXPECT_TRUE(UidGenerator::IsInUse(Uid(3)));
    UidGenerator::Remove(Uid(1)); // the counter only moves forward
    // Removing an id that was never handed out changes nothing.
    UidGenerator::Remove(Uid(99));
    EXPECT_EQ(UidGenerator::Next(), Uid(5));
    UidGenerator::Clear();
    EXPECT_FALSE(UidGenerator::IsInUse(Uid(3)));
    EXPECT_EQ(UidGenerator::Next(), Uid(0));
    UidGenerator::Clear();
}

TEST(UidGeneratorTest, WrapsToZeroAfterTheLastIdAndNeverHandsOutTheMaximum) {
    UidSequence sequence(2147483646);
    sequence.Reserve(Uid(0));
    EXPECT_EQ(sequence.Next(), Uid(2147483646));
    EXPECT_EQ(sequence.Next(), Uid(1)); // 2147483647 skipped, 0 in use
    EXPECT_FALSE(sequence.IsInUse(Uid(2147483647)));

    UidSequence removed(2147483646);
    removed.Reserve(Uid(0));
    removed.Remove(Uid(0));
    // Hands out 2147483646, the last id before the wrap.
    removed.Next();
    EXPECT_EQ(removed.Next(), Uid(0)); // a removed id comes back after the wrap
}

TEST(UidGeneratorTest, IdsBehindTheCounterStayInUseUntilRemovedAndComeBackOnlyAfterTheWrap) {
    UidSequence sequence(2147483640);
    sequence.Reserve(Uid(2147483642)); // ahead of the counter: skipped
    sequence.Reserve(Uid(1));
    EXPECT_EQ(sequence.Next(), Uid(2147483640));
    EXPECT_EQ(sequence.Next(), Uid(2147483641));
    EXPECT_EQ(sequence.Next(), Uid(2147483643));
    EXPECT_TRUE(sequence.IsInUse(Uid(2147483641)));
    EXPECT_FALSE(sequence.IsInUse(Uid(2147483644))); // not reached yet
    sequence.Remove(Uid(2147483641));
    sequence.Remove(Uid(2147483642));                 // the skipped reservation
    sequence.Remove(Uid(2147483640));
    sequence.Reserve(Uid(2147483640));                // taken again behind the counter
    EXPECT_FALSE(sequence.IsInUse(Uid(2147483641)));
    // Runs through the rest of the range up to 2147483646. Ids 2147483641 and 2147483642 are free
    // by now but lie behind the counter, so they must not turn up here.
    for (int32_t id = 2147483644; id < UidSequence::Max; ++id) EXPECT_EQ(sequence.Next(), Uid(id));
    // Wrapped: 0, then 2 (1 is reserved); what the first lap handed out and nobody removed is
    // still in use.
    EXPECT_EQ(sequence.Next(), Uid(0));
    EXPECT_EQ(sequence.Next(), Uid(2));
    EXPECT_TRUE(sequence.IsInUse(Uid(2147483643)));
    EXPECT_FALSE(sequence.IsInUse(Uid(2147483642)));
}
