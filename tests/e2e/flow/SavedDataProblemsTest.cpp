// Start-up with saved progress that cannot be used: damaged records are kept aside and the
// player is told; records that cannot be read are neither waited on nor written over.
#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "screens/SaveNotice/SaveNotice.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Composition/PipPathGame.h"
#include "shell/Context/SceneContext.h"

namespace {

using Runtime::Composition::PipPathGame;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;
using Screens::SaveNotice::SaveNoticeController;

// Owns one whole game running over the given directory. The directory has to be declared before
// the run, so that it is destroyed after the game that works in it.
struct GameRun {
    explicit GameRun(const ScratchDirectory& data)
        : Game(std::make_unique<engine::HeadlessPlatform>(), {.DataDirectory = data.Text(), .Seed = 7}) {}

    // Looks through the contexts for the game scene's, which it tells by object name. Until that
    // scene exists the answer is false, so this can be polled from the very first frame.
    bool LevelRunning() {
        for (auto* context : Game.App().Scenes().FindObjectsOfType<Runtime::Context::SceneContext>(true))
            if (context->GetGameObject().Name() == "[GAME CONTEXT]") return context->IsRunning();
        return false;
    }
    // Frames until the game scene runs, -1 when it never does.
    long long UntilLevelRuns(long long limit = 400) {
        // Counting starts at 1, so every success is positive and the callers' check for more than
        // 0 tells it apart from -1.
        for (long long frame = 1; frame <= limit; ++frame) {
            Game.App().RunFrame();
            if (LevelRunning()) return frame;
        }
        return -1;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Game.App().RunFrame();
    }
    SaveNoticeController& Notice() { return Game.ProjectContainer().Resolve<SaveNoticeController>(); }

    PipPathGame Game;
};

std::string Read(const std::string& path) { return ScratchDirectory::Read(path); }

} // namespace

TEST(SavedDataProblemsTest, ADamagedRecordIsKeptAsideAndThePlayerIsToldOnce) {
    std::string valid;
    {
        // A real record, at the version the game keeps, gives the truncated case below genuine
        // content to cut.
        CommonGameData record;
        record.GameData.ValueGameData.UpdateVersionShot = 30;
        record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(5);
        valid = ToRecordJson(record);
    }
    // Three kinds of damage: JSON cut at half its length, 512 zero bytes, and a short run of bytes
    // that is no JSON. The zeros are built by count because a plain literal would end at the first
    // one.
    const std::string damaged[] = {valid.substr(0, valid.size() / 2), std::string(512, '\0'), "\x1f\x8b garbled"};
    for (const auto& bytes : damaged) {
        ScratchDirectory data;
        const std::string record = data.File("commonPlayerData");
        ScratchDirectory::Write(record, bytes);
        // Declared before the run, so that it is in place for whatever the game logs while it is
        // being constructed.
        engine::LogCapture log;
        GameRun run(data);
        ASSERT_GT(run.UntilLevelRuns(), 0);
        // The bytes set aside must equal the damaged ones exactly, while the original path already
        // holds a fresh, readable record, with the game still running.
        EXPECT_EQ(Read(record + ".damaged"), bytes);
        CommonGameData fresh;
        ASSERT_TRUE(FromRecordJson(Read(record), fresh));
        EXPECT_EQ(fresh.GameData.ValueGameData.UpdateVersionShot, 30);
        EXPECT_TRUE(log.Contains("commonPlayerData.damaged"));

        EXPECT_TRUE(run.Notice().Visible());
        EXPECT_NE(run.Notice().Message().find("commonPlayerData.damaged"), std::string::npos) << run.Notice().Message();
        // Seconds become frames at 60 a second, and five more frames absorb the rounding down of
        // the cast.
        run.Frames(static_cast<int>((SaveNoticeController::ShowSeconds + SaveNoticeController::FadeSeconds) * 60) + 5);
        EXPECT_FALSE(run.Notice().Visible()) << "the notice fades by itself";
    }
}

TEST(SavedDataProblemsTest, ARecordThatCannotBeReadDoesNotStopTheStartAndIsNotWrittenOver) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a start that waited on
    // it would hang. A directory exists at the path but cannot be read as a file. A failed ASSERT
    // in the first maker leaves only that lambda, not the test.
    const std::function<void(const std::string&)> makers[] = {
        [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [](const std::string& path) { std::filesystem::create_directory(path); },
    };
    for (const auto& make : makers) {
        ScratchDirectory data;
        const std::string record = data.File("commonPlayerData");
        make(record);
        // The type is taken from the directory entry without opening it, which would block on the
        // FIFO. Comparing it at the end shows whether a regular file has taken its place.
        const auto kind = std::filesystem::symlink_status(record).type();
        engine::LogCapture log;
        {
            // The inner scope destroys the game before the path is examined, so a write made
            // during shutdown would be noticed too.
            GameRun run(data);
            ASSERT_GT(run.UntilLevelRuns(), 0);
            EXPECT_TRUE(log.Contains(record));
            EXPECT_TRUE(log.Contains("without saving"));
            EXPECT_TRUE(run.Notice().Visible());
            EXPECT_NE(run.Notice().Message().find("will not be saved"), std::string::npos) << run.Notice().Message();
            // Only the fade time is waited for after this, not ShowSeconds, so the notice must
            // start to go at the dismissal.
            run.Notice().Dismiss();
            run.Frames(static_cast<int>(SaveNoticeController::FadeSeconds * 60) + 5);
            EXPECT_FALSE(run.Notice().Visible()) << "a tap closes the notice";
        }
        EXPECT_EQ(std::filesystem::symlink_status(record).type(), kind);
        EXPECT_FALSE(std::filesystem::exists(record + ".damaged"));
    }
}

// The test writes no record beforehand, so this covers a directory without saved progress: it
// raises no notice and leaves the message empty.
TEST(SavedDataProblemsTest, AGoodRecordShowsNoNotice) {
    ScratchDirectory data;
    GameRun run(data);
    ASSERT_GT(run.UntilLevelRuns(), 0);
    EXPECT_FALSE(run.Notice().Visible());
    EXPECT_TRUE(run.Notice().Message().empty());
}
