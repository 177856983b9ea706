/*
 * Exercises LocalStorageDao on real files in a scratch directory: the exact bytes it writes, what
 * it accepts when reading, and how it treats a file it cannot use. A missing file is an ordinary
 * null answer without a log line. A damaged file is moved aside so that the next save can start
 * afresh, whereas something unreadable at the path blocks later saves and removals. The tests
 * write or read the file directly to check the store from outside, and LogCapture counts the
 * errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "RecordFixtures.h"
#include "support/ScratchDirectory.h"
#include "engine/core/Log.h"
#include "kelvutils/Dao/LocalStorageDao.h"

using engine::LogCapture;
using engine::PersistentDataPath;
using ECS::Game::Components::ValueGameData;
using KelvUtils::Dao::LocalStorageDao;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

struct LocalStorageDaoTest : testing::Test {
    // Members are built in this order and each one needs the one before, so Dir has to stay first.
    // Destruction runs the other way round, which keeps the directory until the store is gone.
    ScratchDirectory Dir;
    PersistentDataPath DataPath{Dir.Text()};
    LocalStorageDao<CommonGameData> Dao{DataPath, "commonPlayerData"};
    std::string File() const { return Dir.File("commonPlayerData"); }
};

} // namespace

TEST_F(LocalStorageDaoTest, SavesTheExactCompactBytes) {
    Dao.Save(KnownRecord());
    EXPECT_EQ(ScratchDirectory::Read(File()), KnownRecordJson);
}

TEST_F(LocalStorageDaoTest, ADefaultRecordWritesEveryMember) {
    Dao.Save(std::make_shared<CommonGameData>());
    EXPECT_EQ(ScratchDirectory::Read(File()),
              R"({"GameData":{"ValueGameData":{"UpdateVersionShot":0,"IsTutorialMode":false},"ReferenceGameData":{)"
              R"("Coins":{"value":0},"IsNextLevelUnlocked":{"value":false},"CurrentLevelIndex":{"value":0},)"
              R"("IncomeUpgrade":{"value":0},"SquadUpgrade":{"value":0}}}})");
}

TEST_F(LocalStorageDaoTest, RoundTripKeepsEverythingButTheDates) {
    EXPECT_EQ(Dao.Load(), nullptr);
    auto saved = KnownRecord();
    Dao.Save(saved);
    auto loaded = Dao.Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->GameData.ReferenceGameData.SameValues(saved->GameData.ReferenceGameData));
    // The pointers are compared here, not the values: a loaded record has observables of its own,
    // so changing it leaves the saved one alone.
    EXPECT_NE(loaded->GameData.ReferenceGameData.Coins, saved->GameData.ReferenceGameData.Coins);
    const auto& values = loaded->GameData.ValueGameData;
    EXPECT_EQ(values.UpdateVersionShot, 30);
    EXPECT_TRUE(values.IsTutorialMode);
    // KnownRecord sets both dates, but this format does not write them, so they come back as
    // NoDate.
    EXPECT_EQ(values.FirstPlayDate, ValueGameData::NoDate);
    EXPECT_EQ(values.CurrentLevelStartTime, ValueGameData::NoDate);
}

TEST_F(LocalStorageDaoTest, DamagedFilesAnswerNothingAndAreKeptAside) {
    // Besides cut or wrongly typed JSON, the list holds numbers just outside the int range
    // (2147483648 is one above the maximum), invalid UTF-8, text after the closing brace and a
    // file one byte over the size limit. The text with a NUL inside gets its length, 14,
    // explicitly, because a plain literal would end at the NUL.
    const std::string damaged[] = {
        "",
        " ",
        std::string(KnownRecordJson).substr(0, 60),
        "[1,2]",
        "\"GameData\"",
        "null",
        R"({"GameData":5})",
        R"({"GameData":{"ValueGameData":[]}})",
        R"({"GameData":{"ValueGameData":{"UpdateVersionShot":"30"}}})",
        R"({"GameData":{"ValueGameData":{"UpdateVersionShot":1.5}}})",
        R"({"GameData":{"ValueGameData":{"IsTutorialMode":1}}})",
        R"({"GameData":{"ReferenceGameData":{"Coins":5}}})",
        R"({"GameData":{"ReferenceGameData":{"Coins":{"value":null}}}})",
        R"({"GameData":{"ReferenceGameData":{"IsNextLevelUnlocked":{"value":"true"}}}})",
        R"({"GameData":{"ReferenceGameData":{"Coins":{"value":2147483648}}}})",
        R"({"GameData":{"ReferenceGameData":{"Coins":{"value":-2147483649}}}})",
        R"({"GameData":{"ReferenceGameData":{"Coins":{"value":18446744073709551616}}}})",
        R"({"GameData":{"ReferenceGameData":{"Coins":{"value":1e400}}}})",
        "{\"GameData\":{\"ValueGameData\":{\"\xC3\x28\":1}}}",
        "{\"\xFF\xFE\":1}",
        std::string(KnownRecordJson) + "}",
        std::string(KnownRecordJson) + "\n{}",
        std::string("{\"GameData\":\0}", 14),
        std::string(4096, '\0'),
        std::string(LocalStorageDao<CommonGameData>::MaxFileBytes + 1, ' '),
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text.substr(0, 80));
        ScratchDirectory::Write(File(), text);
        LogCapture log;
        EXPECT_EQ(Dao.Load(), nullptr);
        EXPECT_EQ(log.ErrorCount(), 1);
        const auto problem = Dao.LastLoadProblem();
        EXPECT_EQ(problem.Kind, KelvUtils::Dao::ELoadProblem::Damaged);
        // Load renames the file instead of deleting it, so its bytes survive unchanged and the
        // path is free for the next save. Each round also replaces the ".damaged" file of the
        // round before.
        EXPECT_EQ(problem.KeptAs, File() + ".damaged");
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(ScratchDirectory::Read(File() + ".damaged"), text);
        // The next start writes a fresh record in its place.
        Dao.Save(KnownRecord());
        EXPECT_EQ(ScratchDirectory::Read(File()), KnownRecordJson);
        // Still one: saving after a damaged load is normal and logs nothing more.
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

TEST_F(LocalStorageDaoTest, AFileThatCannotBeReadIsNeverWrittenOverOrRemoved) {
    // A directory, a FIFO (opening it for reading would wait for a writer for ever) and a
    // symbolic link loop (ELOOP: an I/O failure that root meets as well as anyone).
    const std::function<void(const std::string&)> makers[] = {
        [](const std::string& path) { std::filesystem::create_directory(path); },
        [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [](const std::string& path) { std::filesystem::create_symlink(path, path); },
    };
    for (const auto& make : makers) {
        // A new store for each case starts without the load problem that the case before left
        // behind.
        LocalStorageDao<CommonGameData> dao(DataPath, "commonPlayerData");
        std::filesystem::remove_all(File());
        make(File());
        // symlink_status looks at the link itself; following the looping link would fail.
        const auto before = std::filesystem::symlink_status(File()).type();
        LogCapture log;
        EXPECT_EQ(dao.Load(), nullptr);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(File()));
        EXPECT_EQ(dao.LastLoadProblem().Kind, KelvUtils::Dao::ELoadProblem::Unreadable);
        // After an unreadable load, Remove and Save leave the path alone. Together the three calls
        // add one error to the one from Load, which makes two.
        dao.Remove();
        dao.Save(KnownRecord());
        dao.Save(KnownRecord());
        EXPECT_EQ(log.ErrorCount(), 2); // one refusal, once
        EXPECT_EQ(std::filesystem::symlink_status(File()).type(), before);
        EXPECT_FALSE(std::filesystem::exists(File() + ".damaged"));
    }
}

TEST_F(LocalStorageDaoTest, MissingMembersDefaultAndUnknownOnesAreIgnored) {
    // The text opens with a UTF-8 byte order mark, which Load skips. An object without "value"
    // gives the default, and FirstPlayDate is ignored like an unknown member, so it stays NoDate.
    ScratchDirectory::Write(File(), "\xEF\xBB\xBF" R"({"Extra":[1,{"a":null}],"GameData":{"ReferenceGameData":{)"
                                    R"("CurrentLevelIndex":{"value":4,"Subscribers":3},"SquadUpgrade":{},"Unknown":{"value":"x"}},)"
                                    R"("ValueGameData":{"FirstPlayDate":"2024-01-01","IsTutorialMode":true}}})");
    auto loaded = Dao.Load();
    ASSERT_NE(loaded, nullptr);
    const auto& refs = loaded->GameData.ReferenceGameData;
    EXPECT_EQ(refs.CurrentLevelIndex->Value(), 4);
    EXPECT_EQ(refs.Coins->Value(), 0);
    EXPECT_EQ(refs.SquadUpgrade->Value(), 0);
    EXPECT_TRUE(loaded->GameData.ValueGameData.IsTutorialMode);
    EXPECT_EQ(loaded->GameData.ValueGameData.UpdateVersionShot, 0);
    EXPECT_EQ(loaded->GameData.ValueGameData.FirstPlayDate, ValueGameData::NoDate);
    // An empty object is a whole record of defaults, unlike an empty file, which counts as
    // damaged.
    ScratchDirectory::Write(File(), "{}");
    EXPECT_NE(Dao.Load(), nullptr);
}

TEST_F(LocalStorageDaoTest, RemoveDeletesTheFileAndIsHarmlessWithoutOne) {
    LogCapture log;
    Dao.Remove();
    Dao.Save(KnownRecord());
    Dao.Remove();
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(Dao.Load(), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(LocalStorageDaoTest, SaveReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    // The old content is longer than the new record, so writing over it without cutting the rest
    // would leave spaces at the end.
    ScratchDirectory::Write(File(), std::string(5000, ' '));
    Dao.Save(KnownRecord());
    EXPECT_EQ(ScratchDirectory::Read(File()), KnownRecordJson);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Text()), {}), 1);
}

TEST_F(LocalStorageDaoTest, SaveCreatesAMissingDirectoryAndRefusesANullRecord) {
    // The slash at the end is needed because this store joins directory and name without adding
    // one. Neither "a" nor "b" exists before the save.
    LocalStorageDao<CommonGameData> nested(PersistentDataPath(Dir.File("a/b/")), "commonPlayerData");
    nested.Save(KnownRecord());
    EXPECT_EQ(ScratchDirectory::Read(Dir.File("a/b/commonPlayerData")), KnownRecordJson);
    EXPECT_THROW(nested.Save(nullptr), std::invalid_argument);
}

TEST_F(LocalStorageDaoTest, ThePathIsTheDirectoryTextFollowedDirectlyByTheName) {
    // Without a closing separator "files" and "commonPlayerData" run together into one name, so
    // callers must pass a directory text that ends in one.
    LocalStorageDao<CommonGameData> beside(PersistentDataPath(Dir.File("files")), "commonPlayerData");
    EXPECT_EQ(beside.FilePath(), Dir.File("filescommonPlayerData"));
    EXPECT_EQ(Dao.FilePath(), Dir.Text() + "commonPlayerData");
}
