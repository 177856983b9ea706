// libFuzzer target for the configuration loader. The first byte picks which of the three
// configuration files the rest of the input replaces; the whole configuration (with the real
// levels) is then loaded. Whatever the bytes, loading either succeeds or reports a
// ConfigLoadError: any other exception, a crash or a runaway allocation is a fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/ConfigAssets.h"
#include "game/config/ConfigLoadError.h"
#include "FuzzAssets.h"

namespace GameCFG = Runtime::DataBase::General::GameCFG;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const PipPathFuzz::AssetCopy assets;
    static const char* const files[] = {"config/GameConfig.json", "config/PrefabsBase.json", "config/MaterialBase.json"};
    if (size == 0) return 0;
    const std::string file = files[data[0] % 3];
    assets.Replace(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        GameCFG::ConfigAssets loaded = GameCFG::LoadConfigAssets(assets.Root());
        (void)loaded;
    } catch (const GameCFG::ConfigLoadError&) {
    }
    assets.Restore(file);
    return 0;
}
