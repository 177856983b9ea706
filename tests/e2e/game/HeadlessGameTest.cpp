#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/game/GameHarness.h"
#include "engine/core/Log.h"
#include "engine/platform/storage/PersistentDataPath.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "support/ScratchDirectory.h"

// The harness keeps the program's files in a directory of its own and lets input in only where
// a player could give it.
TEST(HeadlessGameTest, ItsOwnDataDirectoryGoesWithItAndMenuControlsAreTappedOnlyWhenShown) {
    engine::LogCapture log;
    std::string directory;
    {
        GameHarness h;
        directory = h.Game.DataDirectory();
        ASSERT_TRUE(std::filesystem::is_directory(directory));
        EXPECT_NE(directory, engine::PersistentDataPath::Compose("", std::getenv("XDG_DATA_HOME"), std::getenv("HOME")))
            << "never the player's directory";
        h.StartLevel();
        EXPECT_TRUE(h.Game.StoredProgress()) << "the start-up record is in that directory";
        EXPECT_FALSE(h.Game.TapMenuControl(GameHarness::EMenuControl::Retry)) << "no retry control before a lost run";
        EXPECT_FALSE(h.Game.TapMenuControl(GameHarness::EMenuControl::NextLevel));
        h.Frames(3);
        EXPECT_EQ(log.Count("OnRestart"), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(directory));

    // A directory that is given stays, and a stored record in it is what the game starts from.
    ScratchDirectory given;
    {
        GameHarness::HeadlessGameDesc desc;
        desc.DataDirectory = given.Text();
        desc.StoredProgress = GameHarness::StoredAt(5);
        GameHarness h(desc);
        h.StartLevel();
        EXPECT_EQ(ECS::Utils::Extensions::EcsExtensions::GetEntity<ECS::Game::Components::GameDataComponent>(*h.World())
                      .Get<ECS::Game::Components::GameDataComponent>()
                      .ReferenceGameData.CurrentLevelIndex->Value(),
                  5);
    }
    EXPECT_TRUE(std::filesystem::exists(given.File("commonPlayerData")));
}
