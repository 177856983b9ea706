/*
 * Checks level winnability against JSON on disk, using either the repository's real assets or a
 * private TempAssets copy with one file changed. ValidateAssetsDir reports what it finds in a
 * result (Ok, LoadFailed, Text and a verdict per level), while RefuseUnwinnableLevels takes
 * configs that are already loaded and throws ConfigLoadError for a level that cannot be won.
 * Because the shipped levels are the input, editing the assets can fail these tests with no code
 * changed.
 */
#include "game/config/ConfigLoadError.h"
#include "game/config/ConfigsExtensions.h"
#include "game/rules-model/DotPair.h"
#include "game/rules-model/LevelTrack.h"
#include "game/rules-model/LevelValidator.h"
#include "TempAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace ECS::Game::RulesModel;
using namespace Runtime::DataBase::General::GameCFG;

namespace {
const std::filesystem::path GameAssets = std::filesystem::path(PIPPATH_SOURCE_DIR) / "assets";
}

TEST(LevelValidatorTest, EveryLevelOfTheGameCanBeFinished) {
    const LevelValidation result = ValidateAssetsDir(GameAssets);
    ASSERT_TRUE(result.Ok) << result.Text;
    // The exact count keeps the loop below from passing on an empty or shortened list. Adding a
    // level to the assets means raising this number.
    ASSERT_EQ(result.Levels.size(), 9u);
    for (const auto& level : result.Levels) EXPECT_TRUE(level.Ok) << level.LevelIndex << ": " << level.Reason;
    EXPECT_NE(result.Text.find("tightest slack"), std::string::npos);
}

TEST(LevelValidatorTest, TheFirstLevelTeachesWithTwoGapsTheirTilesOfferedInOrder) {
    // The first tap fills the first gap; the tutorial stop shows in front of the second.
    const ConfigAssets assets = LoadConfigAssets(GameAssets);
    const LevelConfigElement& first = *ConfigsExtensions::GetConfig(assets.Game->LevelConfigs(), 0);
    const LevelTrack track = BuildLevelTrack(first);
    // Both size checks are fatal because the loop indexes up to 1 in each list, and Gaps[i] has no
    // bounds check of its own.
    ASSERT_EQ(track.Gaps.size(), 2u);
    ASSERT_EQ(first.PlayerPoolSequence.Elements.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // A gap is an index into Places, and the tiles at gap - 1 and gap + 1 are the neighbours
        // the offered tile must join. Offer i is tried against gap i, which is what ties the order
        // of the sequence to the order of the gaps.
        const int gap = track.Gaps[i];
        const auto& offered = first.PlayerPoolSequence.Elements.at(i);
        EXPECT_TRUE(FitsGap(track.Places[static_cast<size_t>(gap - 1)], {offered.ValueSideA, offered.ValueSideB},
                            track.Places[static_cast<size_t>(gap + 1)]))
            << "gap " << i;
    }
}

TEST(LevelValidatorTest, AnUnfinishableLevelIsNamedWithItsReason) {
    TempAssets assets;
    // The copy already holds a Level_4.json, and copy_file throws on an existing target unless
    // overwrite_existing is given.
    std::filesystem::copy_file(std::filesystem::path(PIPPATH_SOURCE_DIR) / "tests/game/config/fixtures/Level_PoolJammed.json",
                               assets.File("levels/Level_4.json"),
                               std::filesystem::copy_options::overwrite_existing);
    const LevelValidation result = ValidateAssetsDir(assets.Dir());
    EXPECT_FALSE(result.Ok);
    // The fixture loads without trouble and fails as a level, so Ok is false while LoadFailed
    // stays false.
    EXPECT_FALSE(result.LoadFailed);
    // The right side is false for level 4 and true for the others, so one line checks that the
    // jammed level fails and that it does not drag the rest down.
    for (const auto& level : result.Levels) EXPECT_EQ(level.Ok, level.LevelIndex != 4) << level.LevelIndex;
    // Verdicts are taken by position here, so this relies on level 4 standing fifth in the list;
    // the File check confirms it.
    const LevelVerdict& jammed = result.Levels.at(4);
    EXPECT_EQ(jammed.File, "levels/Level_4.json");
    EXPECT_NE(jammed.Reason.find("place 6: tile {1,2} never reaches the pool"), std::string::npos) << jammed.Reason;
    EXPECT_NE(result.Text.find("Level 4 (levels/Level_4.json): NOT FINISHABLE"), std::string::npos) << result.Text;
}

TEST(LevelValidatorTest, AListedTwiceLevelAndABrokenFileFailTheCheck) {
    {
        TempAssets assets;
        assets.Edit("config/GameConfig.json", [](nlohmann::json& j) { j["LevelConfigs"].push_back("levels/Level_8.json"); });
        const LevelValidation result = ValidateAssetsDir(assets.Dir());
        EXPECT_FALSE(result.Ok);
        EXPECT_NE(result.Text.find("LevelIndex 8 is also given by"), std::string::npos) << result.Text;
    }
    {
        TempAssets assets;
        // An empty array is valid JSON, so the failure has to come from the shape of the document
        // and not from parsing.
        assets.Write("levels/Level_2.json", "[]");
        const LevelValidation result = ValidateAssetsDir(assets.Dir());
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.LoadFailed);
        EXPECT_NE(result.Text.find(assets.File("levels/Level_2.json").string()), std::string::npos) << result.Text;
    }
}

TEST(LevelValidatorTest, TheLoadCheckRefusesALevelThatCannotBeWonNamingIt) {
    // The untouched assets must be accepted first, so that a refusal below can be put down to the
    // edit.
    EXPECT_NO_THROW(RefuseUnwinnableLevels(LoadConfigAssets(GameAssets), GameAssets));
    // Break edits the JSON of level 5 and Reason is a fragment the message must contain. The last
    // fragment stops at the minus sign, which leaves the printed digits open.
    const struct {
        const char* Name;
        std::function<void(nlohmann::json&)> Break;
        std::string Reason;
    } cases[] = {
        {"empty pool", [](nlohmann::json& j) { j["PlayerPoolSequence"]["Elements"] = nlohmann::json::array(); },
         "no tile left in the pool"},
        {"tiles that never fit",
         [](nlohmann::json& j) {
             // The number of tiles stays the same and just their values change, so this reaches
             // the case where tiles remain but none fits, unlike the empty pool above.
             for (auto& e : j["PlayerPoolSequence"]["Elements"]) e = {{"ValueSideA", 6}, {"ValueSideB", 6}};
         },
         "no tile left in the pool or its sequence fits; the gap needs"},
        {"speed 0", [](nlohmann::json& j) { j["PlayerMoveSpeed"]["Scale"] = 0; }, "the speed is 0.000 tiles/s"},
        {"speed -1", [](nlohmann::json& j) { j["PlayerMoveSpeed"]["Scale"] = -1; }, "the speed is -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempAssets assets;
        assets.Edit("levels/Level_5.json", c.Break);
        // Loading stays outside the try block, so a ConfigLoadError from the loader fails the test
        // and is not mistaken for the refusal.
        const ConfigAssets loaded = LoadConfigAssets(assets.Dir()); // the values themselves are in range
        try {
            RefuseUnwinnableLevels(loaded, assets.Dir());
            // Reached when nothing was thrown; without it an accepted level would pass the case
            // silently.
            ADD_FAILURE() << "the level must be refused";
        } catch (const ConfigLoadError& e) {
            EXPECT_EQ(e.File(), assets.File("levels/Level_5.json").string());
            // The error names LevelIndex although the edit touched another field, because the
            // refusal concerns the level as a whole.
            EXPECT_EQ(e.Field(), "LevelIndex");
            const std::string message = e.what();
            EXPECT_NE(message.find("level 5 cannot be won: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        }
    }
}
