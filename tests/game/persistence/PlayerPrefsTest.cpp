/*
 * Checks two preference managers that share one interface style but differ in strictness. The
 * persistent one maps a few types onto a PreferenceStore and throws for an absent key without a
 * default. The in-memory one answers the type's default there and keeps values of any type, but
 * throws when a value is read as another type. Values of the persistent manager reach the file
 * through Save, which the tests confirm by opening a second store on the same path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "support/ScratchDirectory.h"
#include "kelvutils/PlayerPrefs/InMemoryPlayerPrefsManager.h"
#include "kelvutils/PlayerPrefs/PersistancePlayerPrefsManager.h"
#include "kelvutils/PlayerPrefs/PlayerPrefsKeys.h"

using namespace KelvUtils::PlayerPrefs;

namespace {

struct PersistancePlayerPrefsManagerTest : testing::Test {
    ScratchDirectory Dir;
    // Declared before Prefs, which works on this store. A test that replaces Store must not use
    // Prefs afterwards.
    std::unique_ptr<engine::PreferenceStore> Store = std::make_unique<engine::PreferenceStore>(Dir.File("preferences.json"));
    PersistancePlayerPrefsManager Prefs{*Store};
};

// Returns the exception's text so that tests can compare it exactly. If nothing is thrown, the
// fallback text makes the comparison fail; other exception types pass through to the test
// framework.
template <class F>
std::string MessageOf(F&& call) {
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no std::invalid_argument";
}

} // namespace

TEST_F(PersistancePlayerPrefsManagerTest, AbsentKeysFailWithoutADefaultAndAnswerItWithOne) {
    EXPECT_EQ(MessageOf([&] { Prefs.GetValue<int>("musicon"); }), "PlayerPrefs does not contain key musicon");
    EXPECT_TRUE(Prefs.GetValue<bool>("musicon", true));
    EXPECT_EQ(Prefs.GetValue<std::string>("AppVersion", "none"), "none");
}

TEST_F(PersistancePlayerPrefsManagerTest, ValuesMapOntoTheStoreKinds) {
    Prefs.SetValue<bool>("soundfxon", false);
    Prefs.SetValue<bool>("soundfxon", true);
    Prefs.SetValue("Game.FirstStart", 1);
    Prefs.SetValue("volume", 0.25f);
    Prefs.SetValue("GeoLoc", "{\"country\":\"NL\"}");
    EXPECT_TRUE(Prefs.GetValue<bool>("soundfxon"));
    // A bool is kept as an integer, so true is stored as 1, and the second SetValue replaced the
    // earlier false.
    EXPECT_EQ(Store->GetInt("soundfxon"), 1);
    EXPECT_EQ(Prefs.GetValue<int>("Game.FirstStart"), 1);
    EXPECT_EQ(Prefs.GetValue<float>("volume"), 0.25f);
    EXPECT_EQ(Prefs.GetValue<std::string>("GeoLoc"), "{\"country\":\"NL\"}");
    EXPECT_EQ(Store->KindOf("GeoLoc"), engine::EPreferenceKind::Text);
}

TEST_F(PersistancePlayerPrefsManagerTest, OnlyTheIntegerOneReadsAsTrue) {
    for (int stored : {2, 0, -1}) {
        Prefs.SetValue("musicon", stored);
        // Reading a bool compares with 1 instead of testing for non-zero, so 2 and -1 are false as
        // well.
        EXPECT_FALSE(Prefs.GetValue<bool>("musicon")) << stored;
    }
}

TEST_F(PersistancePlayerPrefsManagerTest, UnsupportedTypesFailWithTheFixedTextsAndStoreNothing) {
    EXPECT_EQ(MessageOf([&] { Prefs.SetValue<int64_t>("big", 1); }), "Cannot store value with type + int64 to PlayerPrefs");
    EXPECT_EQ(MessageOf([&] { Prefs.SetValue("d", 1.5); }), "Cannot store value with type + double to PlayerPrefs");
    EXPECT_FALSE(Prefs.HasKey("big"));
    Prefs.SetValue("k", 1);
    // The key exists here, so the failure comes from the type and not from an absent key.
    EXPECT_EQ(MessageOf([&] { Prefs.GetValue<double>("k"); }), "Cannot get value with type + double by key k from PlayerPrefs");
}

TEST_F(PersistancePlayerPrefsManagerTest, SaveMakesValuesDurableAndDeleteRemovesThem) {
    Prefs.SetValue("musicon", true);
    Prefs.SetValue("gone", 3);
    Prefs.DeleteKey("gone");
    Prefs.Save();
    // The new store reads the file before the assignment destroys the old one, so what it finds
    // was written by Save and not on destruction.
    Store = std::make_unique<engine::PreferenceStore>(Dir.File("preferences.json"));
    PersistancePlayerPrefsManager reopened(*Store);
    EXPECT_TRUE(reopened.GetValue<bool>("musicon"));
    EXPECT_FALSE(reopened.HasKey("gone"));
    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey("musicon"));
}

TEST(InMemoryPlayerPrefsManagerTest, AbsentKeysReadAsTheTypeDefault) {
    InMemoryPlayerPrefsManager prefs;
    EXPECT_EQ(prefs.GetValue<int>("musicon"), 0);
    EXPECT_FALSE(prefs.GetValue<bool>("musicon"));
    EXPECT_EQ(prefs.GetValue<std::string>("x"), "");
    EXPECT_EQ(prefs.GetValue<int>("musicon", 7), 7);
}

TEST(InMemoryPlayerPrefsManagerTest, KeepsAnyTypeAndRefusesReadingItAsAnother) {
    InMemoryPlayerPrefsManager prefs;
    // 1LL << 40 does not fit a 32-bit int, so a narrowed value would show.
    prefs.SetValue<int64_t>("big", 1LL << 40);
    prefs.SetValue("name", "pip");
    EXPECT_EQ(prefs.GetValue<int64_t>("big"), 1LL << 40);
    EXPECT_EQ(prefs.GetValue<std::string>("name"), "pip");
    EXPECT_THROW(prefs.GetValue<int>("big"), std::invalid_argument);
    prefs.DeleteKey("big");
    // Deleting an absent key is harmless.
    prefs.DeleteKey("big");
    EXPECT_FALSE(prefs.HasKey("big"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("name"));
}

TEST(PlayerPrefsKeysTest, KeyTextsAreTheLowerCaseNames) {
    EXPECT_EQ(PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::MusicOn), "musicon");
    EXPECT_EQ(PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::SoundFxOn), "soundfxon");
    EXPECT_EQ(PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::VibrationOn), "vibrationon");
    EXPECT_THROW(PlayerPrefsKeysExtension::Value(static_cast<PlayerPrefsKeys>(3)), std::out_of_range);
}
