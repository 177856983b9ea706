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
        {"dot value without material", "levels/Level_0.json", [&](auto& a) {
             a.Edit("config/MaterialBase.json", [](json& j) { j["MaterialDominoSide"].erase(6); });
         },
         "LevelElements[5].ValueSideB", "dot value 6 has no side material"},
        // Every number is bounded, so no level can build an unbounded track or pool.
        {"position far out", level, [&](auto& a) { a.Edit(level, [](json& j) { j["LevelElements"][0]["Position"] = 2000000000; }); },
         "LevelElements[0].Position", "2000000000 is out of range: must be between 0 and 10000"},
        {"negative position", level, [&](auto& a) { a.Edit(level, [](json& j) { j["LevelElements"][0]["Position"] = -1; }); },
         "LevelElements[0].Position", "between 0 and 10000"},
        {"dot value out of the set", level, [&](auto& a) { a.Edit(level, [](json& j) { j["LevelElements"][0]["ValueSideB"] = 7; }); },
         "LevelElements[0].ValueSideB", "between 0 and 6"},
        {"speed beyond single precision", level, [&](auto& a) { a.Edit(level, [](json& j) { j["PlayerMoveSpeed"]["Curve"][0]["Value"] = 1e39; }); },
         "PlayerMoveSpeed.Curve[0].Value", "too large"},
        {"speed scale out of range", level, [&](auto& a) { a.Edit(level, [](json& j) { j["PlayerMoveSpeed"]["Scale"] = 1000; }); },
         "PlayerMoveSpeed.Scale", "between -100 and 100"},
        {"pool too large at once", level, [&](auto& a) { a.Edit(level, [](json& j) { j["PlayerPoolSequence"]["MaxDominoes"] = 101; }); },
         "PlayerPoolSequence.MaxDominoes", "between 1 and 100"},
        {"pool sequence too long", level, [&](auto& a) {
             a.Edit(level, [](json& j) {
                 j["PlayerPoolSequence"]["Elements"] = json::array();
                 for (int i = 0; i < 10001; ++i) j["PlayerPoolSequence"]["Elements"].push_back({{"ValueSideA", 1}, {"ValueSideB", 1}});
             });
         },
         "PlayerPoolSequence.Elements", "10001 elements, at most 10000"},
        {"camera far away", game, [&](auto& a) { a.Edit(game, [](json& j) { j["GlobalConfig"]["CameraShift"][1] = 1e5; }); },
         "GlobalConfig.CameraShift", "component 1 is out of range"},
        {"volume above one", game, [&](auto& a) { a.Edit(game, [](json& j) { j["PlayerSettings"]["VolumeValue"] = 2; }); },
         "PlayerSettings.VolumeValue", "between 0 and 1"},
        {"colour saturation below zero", game, [&](auto& a) { a.Edit(game, [](json& j) { j["ColorPaletteConfig"]["ColorS"] = -0.5; }); },
         "ColorPaletteConfig.ColorS", "between 0 and 1"},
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
