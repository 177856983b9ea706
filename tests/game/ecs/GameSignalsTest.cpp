/*
 * Pins what a black screen signal carries when built from its show flag alone.
 */
#include <gtest/gtest.h>

#include "game/signals/SignalBlackScreen.h"

TEST(GameSignalsTest, BlackScreenWithOnlyIsShowCarriesNoCallbackDefaultDurationAndKeptColour) {
    const Signals::SignalBlackScreen signal(true);
    EXPECT_TRUE(signal.IsShow);
    EXPECT_FALSE(signal.Complete);
    EXPECT_EQ(signal.Duration, 0.0f);
    EXPECT_EQ(signal.ChangeColor, glm::vec4(0.0f));
}
