#include "game/config/ConfigsExtensions.h"
#include "game/rules-model/DotPair.h"
#include "game/rules-model/LevelTrack.h"
#include "game/rules-model/LevelValidator.h"
#include "TempAssets.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ECS::Game::RulesModel;
using namespace Runtime::DataBase::General::GameCFG;

namespace {
const std::filesystem::path GameAssets = std::filesystem::path(PIPPATH_SOURCE_DIR) / "assets";
}

TEST(LevelValidatorTest, EveryLevelOfTheGameCanBeFinished) {
    const LevelValidation result = ValidateAssetsDir(GameAssets);
    ASSERT_TRUE(result.Ok) << result.Text;
    ASSERT_EQ(result.Levels.size(), 9u);
    for (const auto& level : result.Levels) EXPECT_TRUE(level.Ok) << level.LevelIndex << ": " << level.Reason;
    EXPECT_NE(result.Text.find("tightest slack"), std::string::npos);
}

TEST(LevelValidatorTest, TheFirstLevelTeachesWithTwoGapsTheirTilesOfferedInOrder) {
    // The first tap fills the first gap; the tutorial stop shows in front of the second.
    const ConfigAssets assets = LoadConfigAssets(GameAssets);
    const LevelConfigElement& first = *ConfigsExtensions::GetConfig(assets.Game->LevelConfigs(), 0);
    const LevelTrack track = BuildLevelTrack(first);
    ASSERT_EQ(track.Gaps.size(), 2u);
    ASSERT_EQ(first.PlayerPoolSequence.Elements.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const int gap = track.Gaps[i];
        const auto& offered = first.PlayerPoolSequence.Elements.at(i);
        EXPECT_TRUE(FitsGap(track.Places[static_cast<size_t>(gap - 1)], {offered.ValueSideA, offered.ValueSideB},
                            track.Places[static_cast<size_t>(gap + 1)]))
            << "gap " << i;
    }
}

TEST(LevelValidatorTest, AnUnfinishableLevelIsNamedWithItsReason) {
    TempAssets assets;
    std::filesystem::copy_file(std::filesystem::path(PIPPATH_SOURCE_DIR) / "tests/game/config/fixtures/Level_PoolJammed.json",
                               assets.File("levels/Level_4.json"),
                               std::filesystem::copy_options::overwrite_existing);
    const LevelValidation result = ValidateAssetsDir(assets.Dir());
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.LoadFailed);
    for (const auto& level : result.Levels) EXPECT_EQ(level.Ok, level.LevelIndex != 4) << level.LevelIndex;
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
        assets.Write("levels/Level_2.json", "[]");
        const LevelValidation result = ValidateAssetsDir(assets.Dir());
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.LoadFailed);
        EXPECT_NE(result.Text.find(assets.File("levels/Level_2.json").string()), std::string::npos) << result.Text;
    }
}
