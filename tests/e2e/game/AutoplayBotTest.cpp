/*
 * Lets the autoplay bot play nine levels in one headless session, then checks the log and the
 * saved record.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/bot/AutoplayBot.h"
#include "e2e/game/GameHarness.h"

TEST(AutoplayBotTest, FinishesAllNineLevelsAndWrapsToTheFirst) {
    engine::LogCapture log;
    GameHarness h;
    ECS::Game::Bot::AutoplayBot bot(h.Session, {.Levels = 9, .MenuDelaySeconds = 0.2f});
    h.Session.Start();
    ASSERT_TRUE(h.RunUntil([&] { return bot.Done(); }, 900)) << "completed " << bot.CompletedLevels() << ", lost "
                                                             << bot.LostRuns();
    EXPECT_EQ(bot.LostRuns(), 0);
    EXPECT_EQ(log.Count("LEVEL_COMPLETED"), 9);
    // The save is written in the tick after a level ends, so the ninth one needs this extra frame
    // to be counted.
    h.Frames(1);
    EXPECT_EQ(h.Dao->SaveCount, 9);
    EXPECT_EQ(h.Dao->Stored->GameData.ReferenceGameData.CurrentLevelIndex->Value(), 0) << "after level 8 comes level 0";
    EXPECT_EQ(log.ErrorCount(), 0);
}
