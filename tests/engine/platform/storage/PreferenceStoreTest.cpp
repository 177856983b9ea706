/*
 * Checks a store of typed values kept in a JSON file: loading on construction, saving on Save or
 * destruction, and the Parse and Serialize pair underneath. Each entry is an object with one
 * member that names its kind, such as {"int":1}. Tests of persistence write with one store and
 * read with a new one, so the values must come from disk. The rest feed damaged, malformed or
 * unreadable files, where bad data may cost entries but must not crash the store or overwrite a
 * file it could not read.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <variant>
#include <vector>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "support/ScratchDirectory.h"

using engine::EPreferenceKind;
using engine::LogCapture;
using engine::PreferenceStore;

TEST(PreferenceStoreTest, ValuesOfEveryKindSurviveAReopen) {
    ScratchDirectory dir;
    const auto path = dir.File("preferences.json");
    {
        // The scope ends this store before the next one opens the same file.
        PreferenceStore store(path);
        store.SetInt("musicon", 1);
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetString("AppVersion", "0.1.0 \"beta\" \xC3\xA9\xE2\x82\xAC");
        store.SetString("", "empty key");
        ASSERT_TRUE(store.Save());
    }
    // Captured from before the load, so that any complaint about the file would be counted; a good
    // file logs nothing.
    LogCapture log;
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("musicon"), 1);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("AppVersion"), "0.1.0 \"beta\" \xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_EQ(store.Count(), 8u);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(PreferenceStoreTest, DestructionSavesUnsavedChanges) {
    ScratchDirectory dir;
    const auto path = dir.File("preferences.json");
    { PreferenceStore(path).SetInt("CreativeMode", 1); }
    // The temporary above was never saved by hand: its destructor wrote the file that this new
    // store reads.
    EXPECT_EQ(PreferenceStore(path).GetInt("CreativeMode"), 1);
}

TEST(PreferenceStoreTest, SetReplacesTheKindAndOtherKindsReadAsTheDefault) {
    ScratchDirectory dir;
    PreferenceStore store(dir.File("p.json"));
    store.SetInt("k", 5);
    // A key holds one value of one kind, so the text replaces the number instead of standing
    // beside it.
    store.SetString("k", "five");
    EXPECT_EQ(store.KindOf("k"), EPreferenceKind::Text);
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k"), "five");
    EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
    store.DeleteKey("k");
    // Deleting a key that is already gone does nothing.
    store.DeleteKey("k");
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_FALSE(store.KindOf("k").has_value());
}

TEST(PreferenceStoreTest, DeleteAllIsDurable) {
    ScratchDirectory dir;
    const auto path = dir.File("p.json");
    {
        PreferenceStore store(path);
        store.SetInt("a", 1);
        // Puts the key on disk first, so the second Save has to erase it there and not just in
        // memory.
        store.Save();
        store.DeleteAll();
        store.Save();
    }
    EXPECT_EQ(PreferenceStore(path).Count(), 0u);
}

TEST(PreferenceStoreTest, InvalidUtf8IsRefusedAndNothingIsStored) {
    ScratchDirectory dir;
    PreferenceStore store(dir.File("p.json"));
    // 0xC3 opens a two-byte character, but 0x28 is no continuation byte.
    EXPECT_THROW(store.SetString("GeoLoc", "\xC3\x28"), std::invalid_argument);
    EXPECT_THROW(store.SetInt("\xFF", 1), std::invalid_argument);
    // Two bytes for a slash, which fits in one; UTF-8 allows only the shortest form.
    EXPECT_THROW(store.SetString("overlong", "\xC0\xAF"), std::invalid_argument);
    // These bytes spell U+D800, half of a surrogate pair, which UTF-8 may not hold.
    EXPECT_THROW(store.SetString("surrogate", "\xED\xA0\x80"), std::invalid_argument);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(store.Save());
}

TEST(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    ScratchDirectory dir;
    const auto path = dir.File("p.json");
    // The closing brace of the outer object is missing, so the whole text fails to parse.
    ScratchDirectory::Write(path, "{\"musicon\":{\"int\":1}");
    LogCapture log;
    PreferenceStore store(path);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(log.ErrorCount(), 1);
    // The bytes are kept as they were, so the next Save to the original path does not destroy
    // them.
    EXPECT_EQ(ScratchDirectory::Read(path + ".damaged"), "{\"musicon\":{\"int\":1}");
    store.SetInt("musicon", 0);
    EXPECT_TRUE(store.Save());
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(PreferenceStore(path).GetInt("musicon", 7), 0);
}

TEST(PreferenceStoreTest, MalformedEntriesAreSkippedAndTheRestKept) {
    ScratchDirectory dir;
    const auto path = dir.File("p.json");
    // Six entries are bad: 4294967296 is 2 to the 32nd and overflows an int, two has two kinds,
    // bool is no known kind, 5 is not an object, "1.5" is text, and 1e300 is beyond a float. good
    // and t remain, and one error covers all six.
    ScratchDirectory::Write(path, R"({"good":{"int":3},"big":{"int":4294967296},"two":{"int":1,"text":"x"},)"
                                  R"("kind":{"bool":true},"bare":5,"f":{"float":"1.5"},"huge":{"float":1e300},"t":{"text":"ok"}})");
    LogCapture log;
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("good"), 3);
    EXPECT_EQ(store.GetString("t"), "ok");
    EXPECT_EQ(store.Count(), 2u);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Skipped 6 malformed entries"));
}

TEST(PreferenceStoreTest, ADirectoryWhereTheFileShouldBeIsAnErrorNotACrash) {
    ScratchDirectory dir;
    const auto path = dir.File("p.json");
    std::filesystem::create_directory(path);
    LogCapture log;
    PreferenceStore store(path);
    EXPECT_EQ(store.Count(), 0u);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    // One error for the failed load and one for the refused Save; the value stays usable in
    // memory.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(PreferenceStoreTest, ParseAnswersNothingForTextThatIsNotAnObject) {
    // Some of these are valid JSON with another type at the top; the rest are cut short, have text
    // after the object or hold invalid UTF-8.
    for (const char* text : {"", "[]", "42", "null", "\"text\"", "{", "{\"a\":{\"int\":1}} trailing", "\xEF\xBB", "{\"\xFF\":1}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PreferenceStore::Parse(text).has_value());
    }
}

TEST(PreferenceStoreTest, EveryFiniteFloatReadsBackAsTheSameFloat) {
    std::vector<float> values = {std::numeric_limits<float>::max(),     -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),     std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(), 0.1f, -0.0f, 0.0f, 1.0f / 3.0f, 16777217.0f,
                                 std::nextafter(std::numeric_limits<float>::max(), 0.0f)};
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    while (values.size() < 20000) {
        // Random bits rather than random numbers reach every exponent, from the tiniest values to
        // the largest; infinities and NaNs are left out below.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(value)) values.push_back(value);
    }
    engine::PreferenceStore::Entries entries;
    for (size_t i = 0; i < values.size(); ++i) entries.emplace("k" + std::to_string(i), values[i]);
    const auto again = engine::PreferenceStore::Parse(engine::PreferenceStore::Serialize(entries));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->size(), entries.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& value = again->at("k" + std::to_string(i));
        // A whole number such as 1677721 6 must come back as a float and not turn into an int.
        ASSERT_TRUE(std::holds_alternative<float>(value)) << values[i];
        // Bits are compared because == holds -0.0 and 0.0 equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(value)), std::bit_cast<uint32_t>(values[i])) << values[i];
    }
    // The texts beyond the float range are refused rather than read as infinity.
    size_t skipped = 0;
    // 3.4028236e38 lies just past the largest float, about 3.4028235e38, and is near enough to
    // test the edge itself.
    const auto beyond = engine::PreferenceStore::Parse(R"({"a":{"float":3.4028236e38},"b":{"float":-1e39}})", &skipped);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->size(), 0u);
    EXPECT_EQ(skipped, 2u);
}

TEST(PreferenceStoreTest, AFileThatCannotBeReadIsNotSavedOver) {
    ScratchDirectory dir;
    const std::string path = dir.File("preferences.json");
    std::filesystem::create_symlink(path, path); // ELOOP on open
    engine::LogCapture log;
    {
        engine::PreferenceStore store(path);
        EXPECT_EQ(store.Count(), 0u);
        store.SetInt("musicon", 1);
        // The store could not read what is there, so it refuses to replace it with its own single
        // entry.
        EXPECT_FALSE(store.Save());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    // Counted after the store is gone, so its destructor must not log a third error for the
    // unsaved change.
    EXPECT_EQ(log.ErrorCount(), 2); // the read, then one refusal
    EXPECT_TRUE(log.Contains(path));
}
