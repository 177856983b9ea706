// libFuzzer target for the level loader: the input is the first level's file; when it passes the
// level's own field checks, the whole configuration is loaded with it (the checks against the
// meshes and materials, and everything else the loader checks per level). Loading either succeeds or reports a ConfigLoadError; any other
// exception, a crash or a runaway allocation is a fault.
#include <cstdint>
#include <string_view>

#include "game/config/ConfigAssets.h"
#include "game/config/ConfigLoadError.h"
#include "FuzzAssets.h"

namespace GameCFG = Runtime::DataBase::General::GameCFG;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const PipPathFuzz::AssetCopy assets;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    assets.Replace("levels/Level_0.json", bytes);
    try {
        GameCFG::LevelConfigElement level = GameCFG::LoadLevelConfig(assets.Root() / "levels/Level_0.json");
        (void)level;
        GameCFG::ConfigAssets loaded = GameCFG::LoadConfigAssets(assets.Root());
        (void)loaded;
    } catch (const GameCFG::ConfigLoadError&) {
    }
    assets.Restore("levels/Level_0.json");
    return 0;
}
