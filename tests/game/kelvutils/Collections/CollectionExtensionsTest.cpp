/*
 * Covers the collection helpers: name lookups over components and objects, text lists and maps,
 * and Base64 conversion. The lookups are tried first on small fakes and then on real scene
 * objects, which works because both offer the same accessors. The main thing kept apart is which
 * helpers respect letter case and which ignore it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "kelvutils/Collections/CollectionExtensions.h"

namespace ce = KelvUtils::CollectionExtensions;

namespace {

struct FakeObject {
    std::string ObjectName;
    bool Active = true;
    const std::string& Name() const { return ObjectName; }
    bool ActiveSelf() const { return Active; }
};
// Takes its name from the owner, as a scene component does from its object; the owner must outlive
// it.
struct FakeComponent {
    FakeObject* Owner;
    FakeObject& GetGameObject() const { return *Owner; }
    const std::string& Name() const { return Owner->Name(); }
};

TEST(CollectionExtensionsTest, NameLookUpsDifferInLetterCase) {
    // The first two names differ only in case, so a lookup shows its rule by which one it picks:
    // \"tile\" passes over a to reach b when case counts, and \"TILE\" stops at a when it doesn't.
    FakeObject a{"Tile"}, b{"tile"}, c{"BigTileHolder", false};
    FakeComponent ca{&a}, cb{&b}, cc{&c};
    // The leading null must be skipped by each lookup, not dereferenced.
    const std::vector<FakeComponent*> list{nullptr, &ca, &cb, &cc};

    EXPECT_EQ(ce::GetByName(list, "tile"), &cb);
    EXPECT_EQ(ce::GetByName(list, "TILE"), nullptr);
    EXPECT_EQ(ce::GetWithName(list, "TILE"), &ca);
    EXPECT_TRUE(ce::ContainsName(list, "Tile"));
    EXPECT_FALSE(ce::ContainsName(list, "TILE"));
    // Contains ignores case, unlike ContainsName just above.
    EXPECT_TRUE(ce::Contains(list, "bigtileholder"));
    EXPECT_EQ(ce::GetWithNameContaining(list, "Tile"), &ca);
    // The part \"gTi\" occurs only in \"BigTileHolder\". Partial matches respect case, so \"TILE\"
    // finds nothing.
    EXPECT_EQ(ce::GetWithNameContaining(list, "gTi"), &cc);
    EXPECT_EQ(ce::GetWithNameContaining(list, "TILE"), nullptr);
    EXPECT_EQ(ce::GetFirstInactiveOrNull(list), &cc);
}

TEST(CollectionExtensionsTest, WorksOnSceneComponentsAndObjects) {
    struct Marker : engine::Behaviour {};
    engine::SceneManager scenes;
    auto& scene = scenes.CreateScene("Names");
    auto& music = scene.CreateGameObject("Music");
    auto& fx = scene.CreateGameObject("Fx");
    fx.SetActive(false);
    const std::vector<Marker*> components{&music.AddComponent<Marker>(), &fx.AddComponent<Marker>()};
    const std::vector<engine::GameObject*> objects{&music, &fx};

    EXPECT_EQ(ce::GetByName(components, "Fx"), components[1]);
    EXPECT_EQ(ce::GetFirstInactiveOrNull(components), components[1]);
    EXPECT_EQ(ce::GetWithName(objects, "MUSIC"), &music);
    EXPECT_EQ(ce::GetWithNameContaining(objects, "x"), &fx);
}

TEST(CollectionExtensionsTest, TextListHelpers) {
    const std::vector<std::string> texts{"Alpha", "beta"};
    EXPECT_TRUE(ce::Contains(texts, "ALPHA"));
    EXPECT_TRUE(ce::ContainsIgnoreCase(texts, "Beta"));
    EXPECT_FALSE(ce::ContainsIgnoreCase(texts, "gamma"));

    const std::map<std::string, int*> map{{"music", nullptr}};
    int value = 4;
    const std::map<std::string, int*> withValue{{"music", &value}};
    EXPECT_EQ(ce::GetWithCaseInsensitiveNameOrNull(withValue, "MuSiC"), &value);
    EXPECT_EQ(ce::GetWithCaseInsensitiveNameOrNull(map, "sound"), nullptr);

    std::vector<int> list{1};
    EXPECT_FALSE(ce::AddIfNotPresent(list, 1));
    EXPECT_TRUE(ce::AddIfNotPresent(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    // The combined list is a new one; the next check shows that the source still holds two
    // elements.
    EXPECT_EQ(ce::AddAndReturn(list, std::vector<int>{3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

TEST(CollectionExtensionsTest, Base64RoundTripsUtf8Text) {
    // One left-over byte gives two padding signs, two give one and full groups of three give none.
    // The last pair is built with an explicit length because a plain literal would end at its zero
    // byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {"\xC3\xA9t\xC3\xA9", "w6l0w6k="}, {std::string("\0\xFF", 2), "AP8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ce::Base64Encode(plain), encoded);
        EXPECT_EQ(ce::Base64Decode(encoded), plain);
    }
    // Line breaks between groups are skipped, as in wrapped Base64 text.
    EXPECT_EQ(ce::Base64Decode("Zm9v\r\nYmFy"), "foobar");
}

TEST(CollectionExtensionsTest, MalformedBase64IsAFormatError) {
    // The bad texts lack padding, have too much of it, hold a character outside the alphabet, or
    // go on with data after the padding.
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zm9v!A==", "Zg==Zg==", "Zm=v"})
        EXPECT_THROW(ce::Base64Decode(bad), std::invalid_argument) << bad;
}

} // namespace
