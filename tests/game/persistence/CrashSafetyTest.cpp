// A writer process is killed at random moments while it saves records; after every kill the
// record file must load and hold one whole record that the writer saved.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/ScratchDirectory.h"
#include "kelvutils/Dao/LocalStorageDao.h"
#include "services/CommonPlayerData/CommonGameData.h"

// POSIX leaves the declaration of environ to the program. StartWriter hands it to posix_spawn so
// that the writer runs with this process's environment.
extern char** environ;

using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

const std::string WriterPath = std::string(PIPPATH_BINARY_DIR) + "/record-crash-writer";

// The writer's record n, field by field (tools/record-crash-writer).
bool IsWholeRecord(const CommonGameData& record) {
    const auto& refs = record.GameData.ReferenceGameData;
    // The coin count is n, and the varying fields are computed from it, so a record put together
    // from two saves does not fit its own n. For n = 10 the tutorial flag is false (10 % 3 = 1),
    // the next level is locked, the level index is 1, the income upgrade 70 and the squad upgrade
    // 10.
    const int n = refs.Coins->Value();
    return record.GameData.ValueGameData.UpdateVersionShot == 30 && record.GameData.ValueGameData.IsTutorialMode == (n % 3 == 0) &&
           refs.IsNextLevelUnlocked->Value() == (n % 2 == 1) && refs.CurrentLevelIndex->Value() == n % 9 &&
           refs.IncomeUpgrade->Value() == (n * 7) % 1000 && refs.SquadUpgrade->Value() == n % 13;
}

// A failed pipe leaves both members at -1, a failed spawn only Pid. Pid must be checked before it
// is used, because kill(-1, ...) signals every process the caller may signal. Nothing is released
// by a destructor: the test reaps the process and closes Output.
struct Writer {
    pid_t Pid = -1;
    int Output = -1;
};

Writer StartWriter(const std::string& dir, int start) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they were added: stdout becomes the write end,
    // then the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string startText = std::to_string(start);
    const char* argv[] = {WriterPath.c_str(), "--dir", dir.c_str(), "--start", startText.c_str(), nullptr};
    Writer writer;
    // posix_spawn reports failure by its return value and may leave the pid unspecified, hence the
    // reset to -1.
    if (posix_spawn(&writer.Pid, WriterPath.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) != 0) writer.Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end still open, a writer that died early would give no end of file,
    // and the wait for "ready" would end only by its timeout.
    close(pipeEnds[1]);
    writer.Output = pipeEnds[0];
    return writer;
}

// Waits for the writer's "ready" line: its first record is then on disk.
bool WaitUntilReady(const Writer& writer) {
    pollfd watch{writer.Output, POLLIN, 0};
    std::string line;
    // The line may arrive in pieces, such as "rea" and then "dy 1\n", so chunks are joined until a
    // newline is seen.
    while (line.find('\n') == std::string::npos) {
        // Each wait for more output gets ten seconds of its own. A timeout, a poll error and an
        // early end of file (read answers 0) all count as not ready.
        if (poll(&watch, 1, 10'000) <= 0) return false;
        char buffer[64];
        const ssize_t got = read(writer.Output, buffer, sizeof(buffer));
        if (got <= 0) return false;
        line.append(buffer, static_cast<size_t>(got));
    }
    return line.rfind("ready ", 0) == 0;
}

} // namespace

TEST(CrashSafetyTest, AKilledWriterAlwaysLeavesAWholeSavedRecord) {
    ASSERT_TRUE(std::filesystem::exists(WriterPath)) << "build the record-crash-writer program first: " << WriterPath;
    ScratchDirectory dir;
    KelvUtils::Dao::LocalStorageDao<CommonGameData> dao(engine::PersistentDataPath(dir.Text()), "commonPlayerData");
    // The fixed seed gives the same row of delays in each run; where a kill lands still depends on
    // scheduling.
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    int lastSeen = 0;
    constexpr int Kills = 300;
    for (int kill = 0; kill < Kills; ++kill) {
        // Starting one above the last loaded record lets the coin count prove progress: after 12
        // was loaded the next writer starts at 13, so loading 12 again means that a reported save
        // was lost.
        const Writer writer = StartWriter(dir.Text(), lastSeen + 1);
        ASSERT_GT(writer.Pid, 0);
        const bool ready = WaitUntilReady(writer);
        // Half of the kills land during the writer's first steps, the rest anywhere in its loop.
        if (ready && kill % 2 == 1) std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(writer.Pid, SIGKILL);
        int status = 0;
        // Once waitpid returns, the writer is gone and can no longer touch the file that Load
        // reads next.
        waitpid(writer.Pid, &status, 0);
        close(writer.Output);
        // Checked only after the kill, the wait and the close, so that a failed round leaves
        // neither a process nor an open pipe behind.
        ASSERT_TRUE(ready) << "writer " << kill << " never reported its first save";

        auto loaded = dao.Load();
        ASSERT_NE(loaded, nullptr) << "after kill " << kill;
        ASSERT_TRUE(IsWholeRecord(*loaded)) << "after kill " << kill;
        const int coins = loaded->GameData.ReferenceGameData.Coins->Value();
        ASSERT_GT(coins, lastSeen) << "a confirmed record was lost after kill " << kill;
        lastSeen = coins;
    }
    // A kill may leave the temporary file behind, but a record that Load had set aside as damaged
    // would show up here as a third name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Text())) {
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(name == "commonPlayerData" || name == "commonPlayerData.tmp") << name;
    }
}
