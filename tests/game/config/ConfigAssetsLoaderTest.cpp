#include "game/config/ConfigAssets.h"
#include "game/config/ConfigLoadError.h"
#include "game/config/ConfigsExtensions.h"
#include "TempAssets.h"

#include <gtest/gtest.h>

using namespace Runtime::DataBase::General::GameCFG;
using nlohmann::json;

TEST(ConfigAssetsLoaderTest, LoadsTheGamesAssets) {
    const ConfigAssets assets = LoadConfigAssets(std::filesystem::path(PIPPATH_SOURCE_DIR) / "assets");
    const auto& levels = assets.Game->LevelConfigs();
    ASSERT_EQ(levels.size(), 9u);
    ASSERT_EQ(assets.LevelFiles.size(), 9u);
    for (int i = FirstLevelIndex; i <= LastLevelIndex; ++i)
        EXPECT_NE(ConfigsExtensions::GetConfig(levels, i), nullptr) << "level " << i;
    EXPECT_GT(assets.Game->GlobalConfig().CameraShift.y, 0.0f);

    // One mesh per unordered pair of the dot values 1 to 6, and a side material for each value.
    const PrefabsList prefabs = assets.Prefabs->PrefabsList();
    EXPECT_EQ(prefabs.DominoMeshes.size(), 21u);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) EXPECT_NE(prefabs.FindDominoMesh(a, b), nullptr);
    EXPECT_GE(assets.Materials->MaterialDominoSide().size(), 7u);
    EXPECT_LT(assets.Materials->MaterialTransparent().Material.Color.a, 1.0f);
}

TEST(ConfigAssetsLoaderTest, AFaultyFileStopsTheLoadNamingFileAndField) {
    struct Case {
        const char* Name;
        std::string File;
        std::function<void(const TempAssets&)> Break;
        std::string Field;
        std::string Problem;
    };
    const std::string game = "config/GameConfig.json";
    const std::string level = "levels/Level_3.json";
    const Case cases[] = {
        {"missing field", game, [&](auto& a) { a.Edit(game, [](json& j) { j["GlobalConfig"].erase("CameraShift"); }); },
         "GlobalConfig.CameraShift", "missing field"},
        {"wrong kind", game, [&](auto& a) { a.Edit(game, [](json& j) { j["GlobalConfig"]["MaxDominoesInPool"] = "4"; }); },
         "GlobalConfig.MaxDominoesInPool", "expected an integer"},
        {"misspelt field", level, [&](auto& a) { a.Edit(level, [](json& j) { j["PlayerPoolSequence"]["MaxDomino"] = 2; }); },
         "PlayerPoolSequence.MaxDomino", "unknown field"},
        {"positions out of order", level, [&](auto& a) { a.Edit(level, [](json& j) { j["LevelElements"][2]["Position"] = 1; }); },
         "LevelElements[2].Position", "greater than the previous"},
        {"curve keys out of order", level, [&](auto& a) { a.Edit(level, [](json& j) { j["PlayerMoveSpeed"]["Curve"][1]["Time"] = -1; }); },
         "PlayerMoveSpeed.Curve[1].Time", "ascending"},
        {"unknown interpolation", level, [&](auto& a) { a.Edit(level, [](json& j) { j["PlayerMoveSpeed"]["Curve"][0]["Interpolation"] = "Cubic"; }); },
         "PlayerMoveSpeed.Curve[0].Interpolation", "Smooth"},
        {"dot value without material", level, [&](auto& a) { a.Edit(level, [](json& j) { j["LevelElements"][0]["ValueSideB"] = 7; }); },
         "LevelElements[0].ValueSideB", "no side material"},
        {"pair without mesh", "levels/Level_0.json", [&](auto& a) {
             a.Edit("config/PrefabsBase.json", [](json& j) {
                 j["PrefabsList"]["DominoMeshes"] = json::array({{{"Mesh", "m66"}, {"SideA", 6}, {"SideB", 6}}});
             });
             a.Edit("levels/Level_0.json", [](json& j) {
                 j["LevelElements"][0]["ValueSideA"] = 2;
                 j["LevelElements"][0]["ValueSideB"] = 5;
             });
         },
         "LevelElements[0]", "no mesh for the dot pair (2, 5)"},
        {"level path leaving the folder", game, [&](auto& a) { a.Edit(game, [](json& j) { j["LevelConfigs"][0] = "../Level_0.json"; }); },
         "LevelConfigs[0]", "inside the assets folder"},
        {"level index missing", game, [&](auto& a) { a.Edit(game, [](json& j) { j["LevelConfigs"].erase(4); }); },
         "LevelConfigs", "no level has LevelIndex 4"},
        {"level file missing", "levels/Level_9.json", [&](auto& a) { a.Edit(game, [](json& j) { j["LevelConfigs"][0] = "levels/Level_9.json"; }); },
         "<document>", "cannot open"},
        {"not JSON", level, [&](auto& a) { a.Write(level, "{ \"LevelIndex\": 3, "); },
         "<document>", "not valid JSON"},
        {"bad colour", "config/MaterialBase.json", [&](auto& a) {
             a.Edit("config/MaterialBase.json", [](json& j) { j["MaterialDominoSide"][3]["Material"]["Color"] = "yellow"; });
         },
         "MaterialDominoSide[3].Material.Color", "expected a colour"},
        {"too few body materials", "config/MaterialBase.json", [&](auto& a) {
             a.Edit("config/MaterialBase.json", [](json& j) { j["MaterialDominoElements"].erase(1); });
         },
         "MaterialDominoElements", "at least two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempAssets assets;
        c.Break(assets);
        try {
            LoadConfigAssets(assets.Dir());
            ADD_FAILURE() << "the load must fail";
        } catch (const ConfigLoadError& e) {
            EXPECT_EQ(e.File(), assets.File(c.File).string());
            EXPECT_EQ(e.Field(), c.Field);
            const std::string message = e.what();
            EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
            EXPECT_EQ(message.rfind(assets.File(c.File).string() + ": " + c.Field + ": ", 0), 0u) << message;
        }
    }
}
