// What the asset loaders make of files that are not JSON they can use: a FIFO or directory in
// place of a configuration or level file is refused at once, with the file named, instead of
// holding the start-up for ever; unreadable numbers are errors naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "TempAssets.h"
#include "game/config/ConfigAssets.h"
#include "game/config/ConfigLoadError.h"

using namespace Runtime::DataBase::General::GameCFG;

TEST(AssetFileReadingTest, AFifoOrDirectoryInPlaceOfAnAssetIsRefusedNamingTheFile) {
    for (const char* file : {"config/GameConfig.json", "config/PrefabsBase.json", "config/MaterialBase.json", "levels/Level_4.json"}) {
        for (const bool fifo : {true, false}) {
            TempAssets assets;
            const auto path = assets.File(file);
            std::filesystem::remove(path);
            if (fifo)
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            else
                std::filesystem::create_directory(path);
            try {
                LoadConfigAssets(assets.Dir());
                ADD_FAILURE() << file << " loaded";
            } catch (const ConfigLoadError& error) {
                EXPECT_EQ(error.File(), path.string());
                const std::string message = error.what();
                EXPECT_NE(message.find(fifo ? "is a FIFO" : "is a directory"), std::string::npos) << message;
            }
        }
    }
}

TEST(AssetFileReadingTest, ANumberBeyondTheRangeOfDoubleIsAnErrorNamingTheFile) {
    // Found by the configuration fuzzer: the JSON parser reports such a number with an
    // exception of its own, which used to escape the loader.
    for (const char* file : {"config/GameConfig.json", "levels/Level_2.json"}) {
        TempAssets assets;
        assets.Write(file, R"({"x": 3.3E30000800})");
        try {
            LoadConfigAssets(assets.Dir());
            ADD_FAILURE() << file << " loaded";
        } catch (const ConfigLoadError& error) {
            EXPECT_EQ(error.File(), assets.File(file).string());
            EXPECT_EQ(error.Field(), "<document>");
        }
    }
}
