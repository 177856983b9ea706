#include "game/config/ConfigAssets.h"
#include "game/config/ConfigJsonReader.h"
#include "game/config/ConfigsExtensions.h"

#include <fmt/format.h>

namespace Runtime::DataBase::General::GameCFG {

namespace fs = std::filesystem;
using Detail::ObjectReader;

namespace {

const char* const GameConfigFile = "config/GameConfig.json";
const char* const PrefabsFile = "config/PrefabsBase.json";
const char* const MaterialsFile = "config/MaterialBase.json";

CurveValue ReadCurveValue(const ObjectReader& reader) {
    CurveValue value;
    value.Scale = reader.Float("Scale", 1.0f, -Limits::MaxCurveValue, Limits::MaxCurveValue);
    std::vector<CurveKey> keys;
    reader.Objects("Curve", Limits::MaxListElements, [&](ObjectReader& key, size_t) {
        CurveKey k;
        k.Time = key.Float("Time", -Limits::MaxCurveTime, Limits::MaxCurveTime);
        k.Value = key.Float("Value", -Limits::MaxCurveValue, Limits::MaxCurveValue);
        if (key.Has("Interpolation")) {
            const std::string mode = key.String("Interpolation");
            if (mode == "Linear") k.Interpolation = ECurveInterpolation::Linear;
            else if (mode == "Smooth") k.Interpolation = ECurveInterpolation::Smooth;
            else key.Fail("Interpolation", "expected \"Linear\" or \"Smooth\"");
        }
        if (!keys.empty() && !(keys.back().Time < k.Time))
            key.Fail("Time", "key times must be strictly ascending");
        keys.push_back(k);
    });
    if (keys.empty()) reader.Fail("Curve", "a curve needs at least one key");
    value.Curve = KeyCurve(std::move(keys));
    return value;
}

QuadFunctionValue ReadQuad(const ObjectReader& reader) {
    QuadFunctionValue value;
    value.Scale = reader.Float("Scale", 1.0f, -Limits::MaxCurveValue, Limits::MaxCurveValue);
    value.a = reader.Float("a", -Limits::MaxPlainValue, Limits::MaxPlainValue);
    value.b = reader.Float("b", -Limits::MaxPlainValue, Limits::MaxPlainValue);
    value.c = reader.Float("c", -Limits::MaxPlainValue, Limits::MaxPlainValue);
    reader.Finish();
    return value;
}

UpgradeableValue ReadUpgradeable(const ObjectReader& reader) {
    UpgradeableValue value;
    value.Scale = reader.Float("Scale", 1.0f, -Limits::MaxCurveValue, Limits::MaxCurveValue);
    value.StartValue = reader.Float("StartValue", -Limits::MaxPlainValue, Limits::MaxPlainValue);
    value.AddValuePerUpgrade = reader.Float("AddValuePerUpgrade", -Limits::MaxPlainValue, Limits::MaxPlainValue);
    reader.Finish();
    return value;
}

LevelConfigElement ReadLevel(const ObjectReader& root) {
    LevelConfigElement level;
    level.LevelIndex = root.Int("LevelIndex");
    {
        ObjectReader speed = root.Object("PlayerMoveSpeed");
        level.PlayerMoveSpeed = ReadCurveValue(speed);
        speed.Finish();
    }
    root.Objects("LevelElements", Limits::MaxListElements, [&](ObjectReader& e, size_t) {
        LevelElement element{e.Int("Position", 0, Limits::MaxTrackPosition), e.Int("ValueSideA", 0, Limits::MaxDotValue),
                             e.Int("ValueSideB", 0, Limits::MaxDotValue)};
        if (!level.LevelElements.empty() && element.Position <= level.LevelElements.back().Position)
            e.Fail("Position", fmt::format("must be greater than the previous position {}",
                                           level.LevelElements.back().Position));
        level.LevelElements.push_back(element);
    });
    if (level.LevelElements.empty()) root.Fail("LevelElements", "a level needs at least one tile");
    {
        ObjectReader pool = root.Object("PlayerPoolSequence");
        level.PlayerPoolSequence.MaxDominoes = pool.Int("MaxDominoes", 1, Limits::MaxPoolAtOnce);
        pool.Objects("Elements", Limits::MaxListElements, [&](ObjectReader& e, size_t) {
            level.PlayerPoolSequence.Elements.push_back(
                {e.Int("ValueSideA", 0, Limits::MaxDotValue), e.Int("ValueSideB", 0, Limits::MaxDotValue)});
        });
        pool.Finish();
    }
    root.Finish();
    return level;
}

// A level reference must stay inside the assets folder.
fs::path ResolveInside(const fs::path& assetsDir, const std::string& reference) {
    const fs::path rel(reference);
    if (reference.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return {};
    for (const auto& part : rel)
        if (part == "..") return {};
    return assetsDir / rel;
}

MaterialElement ReadMaterialElement(const ObjectReader& element) {
    ObjectReader material = element.Object("Material");
    MaterialElement result{{material.String("Name"), material.Color("Color")}};
    if (result.Material.Name.empty()) material.Fail("Name", "must not be empty");
    material.Finish();
    return result;
}

MaterialBaseData ReadMaterials(const fs::path& file) {
    const auto doc = Detail::ParseFile(file);
    ObjectReader root(doc, file.string(), "");
    MaterialBaseData data;
    root.Objects("MaterialDominoElements", Limits::MaxListElements, [&](ObjectReader& e, size_t) {
        data.MaterialDominoElements.push_back(ReadMaterialElement(e));
    });
    if (data.MaterialDominoElements.size() < 2)
        root.Fail("MaterialDominoElements", "needs at least two elements (tiles use element 1)");
    root.Objects("MaterialDominoSide", Limits::MaxListElements, [&](ObjectReader& e, size_t) {
        data.MaterialDominoSide.push_back(ReadMaterialElement(e));
    });
    {
        ObjectReader transparent = root.Object("MaterialTransparent");
        data.MaterialTransparent = ReadMaterialElement(transparent);
        transparent.Finish();
    }
    root.Finish();
    return data;
}

PrefabsList ReadPrefabs(const fs::path& file) {
    const auto doc = Detail::ParseFile(file);
    ObjectReader root(doc, file.string(), "");
    ObjectReader list = root.Object("PrefabsList");
    PrefabsList prefabs;
    prefabs.DominoPrefab = list.String("DominoPrefab");
    if (prefabs.DominoPrefab.empty()) list.Fail("DominoPrefab", "must not be empty");
    prefabs.FinishPrefab = list.String("FinishPrefab");
    if (prefabs.FinishPrefab.empty()) list.Fail("FinishPrefab", "must not be empty");
    list.Objects("DominoMeshes", Limits::MaxListElements, [&](ObjectReader& e, size_t) {
        DominoMeshElement mesh{e.String("Mesh"), e.Int("SideA", 0, Limits::MaxDotValue), e.Int("SideB", 0, Limits::MaxDotValue)};
        if (mesh.Mesh.empty()) e.Fail("Mesh", "must not be empty");
        prefabs.DominoMeshes.push_back(std::move(mesh));
    });
    list.Finish();
    root.Finish();
    return prefabs;
}

// Every dot value of a level needs a side material and every pair a mesh.
void CheckDots(const fs::path& levelFile, const LevelConfigElement& level,
               const PrefabsList& prefabs, const MaterialBaseData& materials) {
    auto check = [&](const std::string& where, int a, int b) {
        for (auto [value, side] : {std::pair{a, "ValueSideA"}, std::pair{b, "ValueSideB"}})
            if (value < 0 || static_cast<size_t>(value) >= materials.MaterialDominoSide.size())
                throw ConfigLoadError(levelFile.string(), where + "." + side,
                    fmt::format("dot value {} has no side material in {}", value, MaterialsFile));
        if (!prefabs.FindDominoMesh(a, b))
            throw ConfigLoadError(levelFile.string(), where,
                fmt::format("no mesh for the dot pair ({}, {}) in {}", a, b, PrefabsFile));
    };
    for (size_t i = 0; i < level.LevelElements.size(); ++i)
        check(fmt::format("LevelElements[{}]", i), level.LevelElements[i].ValueSideA,
              level.LevelElements[i].ValueSideB);
    const auto& pool = level.PlayerPoolSequence.Elements;
    for (size_t i = 0; i < pool.size(); ++i)
        check(fmt::format("PlayerPoolSequence.Elements[{}]", i), pool[i].ValueSideA,
              pool[i].ValueSideB);
}

} // namespace

LevelConfigElement LoadLevelConfig(const fs::path& file) {
    const auto doc = Detail::ParseFile(file);
    return ReadLevel(ObjectReader(doc, file.string(), ""));
}

ConfigAssets LoadConfigAssets(const fs::path& assetsDir) {
    const PrefabsList prefabs = ReadPrefabs(assetsDir / PrefabsFile);
    MaterialBaseData materials = ReadMaterials(assetsDir / MaterialsFile);

    const fs::path gameFile = assetsDir / GameConfigFile;
    const auto doc = Detail::ParseFile(gameFile);
    ObjectReader root(doc, gameFile.string(), "");
    GameConfigData data;
    std::vector<std::string> levelFiles;
    {
        ObjectReader player = root.Object("PlayerConfig");
        data.PlayerConfig.MoveSpeed = ReadQuad(player.Object("MoveSpeed"));
        player.Finish();
    }
    {
        ObjectReader global = root.Object("GlobalConfig");
        data.GlobalConfig.MaxDominoesInPool = global.Int("MaxDominoesInPool", 0, Limits::MaxPoolAtOnce);
        data.GlobalConfig.CameraShift = global.Vec3("CameraShift", Limits::MaxCameraShift);
        global.Finish();
    }
    {
        ObjectReader shop = root.Object("ShopConfig");
        data.ShopConfig.ItemCost = ReadUpgradeable(shop.Object("ItemCost"));
        shop.Finish();
    }
    root.Object("EnemyConfig").Finish();
    root.Object("EffectsConfig").Finish();
    {
        ObjectReader palette = root.Object("ColorPaletteConfig");
        data.ColorPaletteConfig = {palette.Float("ColorS", 0.0f, 1.0f), palette.Float("ColorV", 0.0f, 1.0f),
                                   palette.Float("EmissionColorS", 0.0f, 1.0f), palette.Float("EmissionColorV", 0.0f, 1.0f),
                                   palette.Float("EmissionColorMultiplier", 0.0f, Limits::MaxCurveValue)};
        palette.Finish();
    }
    {
        ObjectReader settings = root.Object("PlayerSettings");
        data.PlayerSettings = {settings.Int("LanguageIndex", 0, Limits::MaxSettingIndex),
                               settings.Int("FontSizeIndex", 0, Limits::MaxSettingIndex),
                               settings.Int("ResolutionIndex", 0, Limits::MaxSettingIndex), settings.Bool("WindowedMode"),
                               settings.Float("VolumeValue", 0.0f, 1.0f)};
        settings.Finish();
    }
    const auto& levelList = root.Array("LevelConfigs", Limits::MaxListElements);
    for (size_t i = 0; i < levelList.size(); ++i) {
        const std::string field = fmt::format("LevelConfigs[{}]", i);
        if (!levelList[i].is_string())
            throw ConfigLoadError(gameFile.string(), field, "expected a path string");
        const fs::path levelFile = ResolveInside(assetsDir, levelList[i].get<std::string>());
        if (levelFile.empty())
            throw ConfigLoadError(gameFile.string(), field,
                                  "must be a relative path inside the assets folder");
        data.LevelConfigs.push_back(LoadLevelConfig(levelFile));
        levelFiles.push_back(levelList[i].get<std::string>());
        CheckDots(levelFile, data.LevelConfigs.back(), prefabs, materials);
    }
    for (int index = FirstLevelIndex; index <= LastLevelIndex; ++index)
        if (!ConfigsExtensions::GetConfig(data.LevelConfigs, index))
            throw ConfigLoadError(gameFile.string(), "LevelConfigs",
                                  fmt::format("no level has LevelIndex {}", index));
    root.Finish();

    return ConfigAssets{std::make_unique<GameConfig>(std::move(data)),
                        std::make_unique<PrefabsBase>(prefabs),
                        std::make_unique<MaterialBase>(std::move(materials)),
                        std::move(levelFiles)};
}

} // namespace Runtime::DataBase::General::GameCFG
