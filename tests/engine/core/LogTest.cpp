/*
 * Exercises which log levels are shown and how the threshold is set, by call, by name or from the
 * environment. The threshold is static state shared by all cases, so the fixture puts it back when
 * each case ends. A LogCapture collects lines in place of the default output, which also lets a
 * case check what Log itself reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

using engine::ELogLevel;
using engine::Log;

// Restores the default threshold after each case.
struct LogTest : ::testing::Test {
    ~LogTest() override { Log::SetThreshold(ELogLevel::Warning); }
};

TEST_F(LogTest, ACapturingSinkHearsEveryLevelWhateverTheThreshold) {
    // With the threshold at Error, a capture that obeyed it would hold one line, not four.
    Log::SetThreshold(ELogLevel::Error);
    engine::LogCapture capture;
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[0].Level, ELogLevel::Debug);
    EXPECT_EQ(capture.Lines()[2].Level, ELogLevel::Warning);
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST_F(LogTest, TheDefaultSinkShowsWarningsAndErrorsUntilAskedForMore) {
    // Relies on the threshold being at Warning on entry, which the fixture's destructor ensures
    // after other cases.
    EXPECT_FALSE(Log::Shows(ELogLevel::Debug));
    EXPECT_FALSE(Log::Shows(ELogLevel::Info));
    EXPECT_TRUE(Log::Shows(ELogLevel::Warning));
    Log::SetThreshold(ELogLevel::Debug);
    EXPECT_TRUE(Log::Shows(ELogLevel::Debug));
}

TEST_F(LogTest, LevelNamesParseInAnyCaseAndAnythingElseChangesNothing) {
    struct Case {
        const char* Text;
        bool Parses;
        ELogLevel Level;
    };
    for (const Case& c : {Case{"debug", true, ELogLevel::Debug}, Case{"INFO", true, ELogLevel::Info},
                          Case{"Warn", true, ELogLevel::Warning}, Case{"error", true, ELogLevel::Error},
                          Case{"", false, ELogLevel::Info}, Case{"verbose", false, ELogLevel::Info}}) {
        // Starts at the level that the rejected rows expect, so a failed parse that wrote another
        // level would show.
        ELogLevel level = ELogLevel::Info;
        EXPECT_EQ(Log::ParseLevel(c.Text, level), c.Parses) << c.Text;
        EXPECT_EQ(level, c.Level) << c.Text;
    }
}

TEST_F(LogTest, TheEnvironmentSetsTheThresholdAndAMistypedValueIsReported) {
    engine::LogCapture capture;
    ::setenv("PIPPATH_LOG_TEST", "info", 1);
    Log::ThresholdFromEnvironment("PIPPATH_LOG_TEST");
    EXPECT_EQ(Log::Threshold(), ELogLevel::Info);
    ::setenv("PIPPATH_LOG_TEST", "loud", 1);
    Log::ThresholdFromEnvironment("PIPPATH_LOG_TEST");
    // The value "loud" does not parse, so Info from the first call stays; the threshold does not
    // fall back to Warning.
    EXPECT_EQ(Log::Threshold(), ELogLevel::Info);
    EXPECT_TRUE(capture.Contains("PIPPATH_LOG_TEST=loud is not a log level"));
    ::unsetenv("PIPPATH_LOG_TEST");
}

} // namespace
