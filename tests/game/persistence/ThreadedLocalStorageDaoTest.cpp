/*
 * Drives ThreadedLocalStorageDao step by step through executors that run a job only when told to.
 * A save passes through three of them in turn: text, then bytes in a pooled buffer, then the file
 * write, and each completion queues the next step. By choosing which job finishes first, the tests
 * stage overtaking saves, failed writes and full pools. Others lay out "record", "record.old" and
 * "record.new" by hand, as a crash would leave them, and check which copy Load answers. The end
 * covers the serializer's text form.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "RecordFixtures.h"
#include "support/ScratchDirectory.h"
#include "engine/core/Log.h"
#include "services/Storage/ThreadedLocalStorageDao.h"
#include "services/Storage/Utils.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <typeindex>

using engine::LogCapture;
using engine::PersistentDataPath;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;
using Utils::SeparateThreadExecutor::ISeparateThreadExecutor;
using Utils::ThreadLocalStorage::ThreadedLocalStorageDao;

namespace {

// Runs each piece of work only when the test says so, on the test's thread, so that every
// interleaving of completions can be staged.
template <class T>
class ManualExecutor final : public ISeparateThreadExecutor<T> {
public:
    using typename ISeparateThreadExecutor<T>::ErrorAction;
    using ISeparateThreadExecutor<T>::Execute;
    void Execute(std::function<T()> val, std::function<void(T)> done, ErrorAction onError) override {
        // Nothing runs yet: the three callbacks are kept by value until Finish picks the job.
        _jobs.push_back([val, done, onError] {
            // The result is carried out of the try block so that done runs outside it; an
            // exception thrown by done is then not mistaken for a failure of the work. Exactly one
            // of done and onError is called.
            std::optional<T> result;
            try {
                result.emplace(val());
            } catch (const std::exception& e) {
                onError(e.what());
                return;
            }
            done(std::move(*result));
        });
    }
    size_t Pending() const { return _jobs.size(); }
    void Finish(size_t index = 0) {
        // The job leaves the list before it runs, because its completion may queue another job
        // here and move the vector's storage. The index chooses the job, 0 being the oldest, and
        // at() throws when there is none.
        auto job = std::move(_jobs.at(index));
        _jobs.erase(_jobs.begin() + static_cast<long>(index));
        job();
    }

private:
    std::vector<std::function<void()>> _jobs;
};

// A separate class because the result holder above cannot be std::optional<void>. Jobs finish
// strictly oldest first, and Finish needs a pending one, since front() on an empty vector is
// undefined.
class ManualFileExecutor final : public ISeparateThreadExecutor<> {
public:
    using ISeparateThreadExecutor<>::Execute;
    void Execute(std::function<void()> action, std::function<void()> done, ErrorAction onError) override {
        _jobs.push_back([action, done, onError] {
            try {
                action();
            } catch (const std::exception& e) {
                onError(e.what());
                return;
            }
            done();
        });
    }
    size_t Pending() const { return _jobs.size(); }
    void Finish() {
        auto job = std::move(_jobs.front());
        _jobs.erase(_jobs.begin());
        job();
    }

private:
    std::vector<std::function<void()>> _jobs;
};

std::shared_ptr<CommonGameData> RecordWithCoins(int coins) {
    auto record = std::make_shared<CommonGameData>();
    record->GameData.ReferenceGameData.Coins->SetValue(coins);
    return record;
}

struct ThreadedLocalStorageDaoTest : testing::Test {
    ScratchDirectory Dir;
    // The executors are declared before Dao, which gets references to them, and so are destroyed
    // after it.
    std::shared_ptr<ManualExecutor<std::string>> Strings = std::make_shared<ManualExecutor<std::string>>();
    std::shared_ptr<ManualExecutor<KelvUtils::DataPoolPtr>> Bytes = std::make_shared<ManualExecutor<KelvUtils::DataPoolPtr>>();
    std::shared_ptr<ManualFileExecutor> Files = std::make_shared<ManualFileExecutor>();
    ThreadedLocalStorageDao<CommonGameData> Dao{*Strings, *Bytes, *Files, PersistentDataPath(Dir.Text()), "record"};

    // Serializes and encodes the oldest pending save, up to the writer.
    void Encode() {
        // Finishing the text step queues the byte step, so the order is fixed. Both calls take the
        // oldest job, so the pair belongs to one save only if no other byte step is waiting.
        Strings->Finish();
        Bytes->Finish();
    }
    int StoredCoins() {
        auto loaded = Dao.Load();
        // -1 stands for a null answer from Load; the records in these tests have coin counts above
        // zero.
        return loaded ? loaded->GameData.ReferenceGameData.Coins->Value() : -1;
    }
};

} // namespace

TEST_F(ThreadedLocalStorageDaoTest, SavesDuringARunningWriteLeaveOnlyTheLastQueued) {
    Dao.Save(RecordWithCoins(1));
    Encode();
    ASSERT_TRUE(Dao.SaveInProgress());
    for (int coins : {2, 3, 4}) {
        // The write of 1 is still pending, so 2 is queued, then 3 takes its place, then 4. The
        // replaced snapshot gives its pool back.
        Dao.Save(RecordWithCoins(coins));
        Encode();
        EXPECT_EQ(Dao.QueuedSnapshotCount(), 1u);
    }
    // One pool belongs to the pending write and one to the queued snapshot, which leaves one of
    // the three free.
    EXPECT_EQ(Dao.PoolCount(), 3u);
    EXPECT_EQ(Dao.FreePoolCount(), 1u);
    Files->Finish();
    EXPECT_EQ(StoredCoins(), 1);
    // Completing the first write started the queued one by itself.
    ASSERT_EQ(Files->Pending(), 1u);
    Files->Finish();
    EXPECT_EQ(StoredCoins(), 4);
    EXPECT_EQ(Dao.CompletedWriteCount(), 2u);
    EXPECT_EQ(Dao.FreePoolCount(), 3u);
    EXPECT_FALSE(Dao.SaveInProgress());
    EXPECT_EQ(StoredCoins(), 4);
    auto old = std::make_shared<CommonGameData>();
    ASSERT_TRUE(FromSerializerJson(ScratchDirectory::Read(Dir.File("record.old")), *old));
    // The second write moved the record before it to ".old"; 2 and 3 never reached the disk.
    EXPECT_EQ(old->GameData.ReferenceGameData.Coins->Value(), 1);
}

TEST_F(ThreadedLocalStorageDaoTest, TheLastSaveCallWinsWhenItsStepsFinishFirst) {
    Dao.Save(RecordWithCoins(1));
    Dao.Save(RecordWithCoins(2));
    Strings->Finish();
    Strings->Finish();
    // Index 1 finishes the bytes of the second save first, which starts its write. The first
    // save's bytes come in later, are recognized as older and are dropped, so one write is counted
    // and both pools return.
    Bytes->Finish(1);
    Bytes->Finish();
    while (Files->Pending() > 0) Files->Finish();
    EXPECT_EQ(StoredCoins(), 2);
    EXPECT_EQ(Dao.CompletedWriteCount(), 1u);
    EXPECT_EQ(Dao.FreePoolCount(), 2u);
}

TEST_F(ThreadedLocalStorageDaoTest, AnOlderSerializationFinishingLastIsDropped) {
    Dao.Save(RecordWithCoins(1));
    Dao.Save(RecordWithCoins(2));
    Strings->Finish(1);
    Bytes->Finish();
    // The text of save 1 arrives after save 2 has gone on to its write, so it is dropped before a
    // byte step is queued for it.
    Strings->Finish();
    EXPECT_EQ(Bytes->Pending(), 0u);
    Files->Finish();
    EXPECT_EQ(StoredCoins(), 2);
    EXPECT_EQ(Files->Pending(), 0u);
}

TEST_F(ThreadedLocalStorageDaoTest, TheRecordIsCopiedWhenSaveIsCalled) {
    auto record = RecordWithCoins(5);
    Dao.Save(record);
    // No step has run yet, so the 5 read back below can only come from a copy made inside Save.
    record->GameData.ReferenceGameData.Coins->SetValue(6);
    Encode();
    Files->Finish();
    EXPECT_EQ(StoredCoins(), 5);
}

TEST_F(ThreadedLocalStorageDaoTest, ASaveWhileBothPoolsAreHeldMakesAThird) {
    EXPECT_EQ(Dao.FreePoolCount(), 2u);
    for (int coins : {1, 2, 3}) Dao.Save(RecordWithCoins(coins));
    // None of the byte steps has finished, so each save still holds a pool and the third finds
    // neither of the first two free.
    for (int i = 0; i < 3; ++i) Strings->Finish();
    EXPECT_EQ(Dao.PoolCount(), 3u);
    EXPECT_EQ(Dao.FreePoolCount(), 0u);
}

TEST_F(ThreadedLocalStorageDaoTest, ABurstKeepsAFewPoolsAndWritesTheLastRecord) {
    for (int coins = 1; coins <= 30; ++coins) Dao.Save(RecordWithCoins(coins));
    while (Strings->Pending() > 0) Strings->Finish();
    // Thirty texts are ready but no bytes are finished. The store stops at MaxPools instead of
    // making a pool for each save.
    EXPECT_EQ(Dao.PoolCount(), Dao.MaxPools);
    // Byte steps go before writes, so newer snapshots replace queued ones while a write is
    // pending. That is why thirty saves end in at most three writes.
    while (Bytes->Pending() + Files->Pending() > 0) {
        if (Bytes->Pending() > 0) Bytes->Finish();
        else Files->Finish();
    }
    EXPECT_EQ(StoredCoins(), 30);
    EXPECT_EQ(Dao.PoolCount(), Dao.MaxPools);
    EXPECT_EQ(Dao.FreePoolCount(), Dao.MaxPools);
    EXPECT_LE(Dao.CompletedWriteCount(), 3u);
}

TEST_F(ThreadedLocalStorageDaoTest, AFailedWriteReturnsItsPoolAndLaterSavesProceed) {
    Dao.Save(RecordWithCoins(1));
    Encode();
    Files->Finish();
    // A non-empty directory where the temporary file must go makes the write fail.
    std::filesystem::create_directories(Dir.File("record.new/blocker"));
    LogCapture log;
    Dao.Save(RecordWithCoins(2));
    Encode();
    Files->Finish();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("failed at writing"));
    EXPECT_FALSE(Dao.SaveInProgress());
    EXPECT_EQ(Dao.FreePoolCount(), 2u);
    // The write failed at the ".new" file, before the existing record was touched, so record 1 is
    // still in place and there is no ".old".
    EXPECT_EQ(StoredCoins(), 1);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("record.old")));

    std::filesystem::remove_all(Dir.File("record.new"));
    Dao.Save(RecordWithCoins(3));
    Encode();
    Files->Finish();
    EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(ThreadedLocalStorageDaoTest, LoadAnswersTheNewestCompleteCopy) {
    const std::string one = ToSerializerJson(*RecordWithCoins(1));
    const std::string two = ToSerializerJson(*RecordWithCoins(2));
    const std::string three = ToSerializerJson(*RecordWithCoins(3));
    // "1", "2" and "3" stand for whole records with that many coins, other text is written as it
    // is, and null means that the file does not exist. Expected is the coin count, or -1 if no
    // copy can be used.
    struct Case {
        const char* Record;
        const char* Old;
        const char* New;
        int Expected;
    };
    // "{" and "[]" are damaged copies; a complete ".new" is newer than the record by the order
    // of the write steps.
    const Case cases[] = {
        {nullptr, "1", nullptr, 1}, {"2", "1", nullptr, 2}, {nullptr, nullptr, "3", 3}, {"2", "1", "3", 3},
        {nullptr, "1", "3", 3},     {"{", "1", nullptr, 1}, {"2", "1", "[]", 2},       {"{", "[]", "{", -1},
        {nullptr, nullptr, nullptr, -1},
    };
    auto text = [&](const char* which) {
        const std::string w = which;
        return w == "1" ? one : w == "2" ? two : w == "3" ? three : w;
    };
    for (const auto& c : cases) {
        // Leftovers of the case before are deleted first, so that a null entry really means an
        // absent file.
        for (const char* suffix : {"", ".old", ".new"}) std::filesystem::remove(Dir.File(std::string("record") + suffix));
        if (c.Record) ScratchDirectory::Write(Dir.File("record"), text(c.Record));
        if (c.Old) ScratchDirectory::Write(Dir.File("record.old"), text(c.Old));
        if (c.New) ScratchDirectory::Write(Dir.File("record.new"), text(c.New));
        // The order of preference is ".new", record, ".old", and a damaged copy is passed over.
        // With 2, 1 and "[]" the broken ".new" is skipped and the answer is 2; with "{" and 1 the
        // record itself is skipped and ".old" gives 1.
        EXPECT_EQ(StoredCoins(), c.Expected)
            << (c.Record ? c.Record : "-") << " " << (c.Old ? c.Old : "-") << " " << (c.New ? c.New : "-");
    }
}

TEST_F(ThreadedLocalStorageDaoTest, TwoCrashesInARowLeaveTheNewestCompleteCopy) {
    // The first crash came between "record -> .old" and ".new -> record".
    ScratchDirectory::Write(Dir.File("record.old"), ToSerializerJson(*RecordWithCoins(1)));
    ScratchDirectory::Write(Dir.File("record.new"), ToSerializerJson(*RecordWithCoins(2)));
    EXPECT_EQ(StoredCoins(), 2);

    // The next save keeps ".old", the only earlier copy, since there is no record to take its
    // place.
    Dao.Save(RecordWithCoins(3));
    Encode();
    Files->Finish();
    EXPECT_EQ(StoredCoins(), 3);
    auto old = std::make_shared<CommonGameData>();
    ASSERT_TRUE(FromSerializerJson(ScratchDirectory::Read(Dir.File("record.old")), *old));
    // Record 2 stood only in ".new" and has been replaced by record 3; it does not move to ".old".
    EXPECT_EQ(old->GameData.ReferenceGameData.Coins->Value(), 1);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("record.new")));

    // A second crash right after a save wrote ".new" and removed ".old" leaves only ".new".
    std::filesystem::remove(Dir.File("record"));
    std::filesystem::remove(Dir.File("record.old"));
    ScratchDirectory::Write(Dir.File("record.new"), ToSerializerJson(*RecordWithCoins(4)));
    EXPECT_EQ(StoredCoins(), 4);
}

TEST_F(ThreadedLocalStorageDaoTest, ACopyMovedWhileLoadReadsIsStillFound) {
    ScratchDirectory::Write(Dir.File("record"), ToSerializerJson(*RecordWithCoins(5)));
    // A write moves the record to ".old" between Load's look at it and its read.
    Dao.BeforeReadForTest = [&](const std::string& path) {
        if (path == Dir.File("record") && std::filesystem::exists(path)) std::filesystem::rename(path, Dir.File("record.old"));
    };
    // Load finds nothing at the record's path any more and gets the copy from ".old" instead.
    EXPECT_EQ(StoredCoins(), 5);

    // Each copy moves on just before it is read: the first pass finds none, the next finds it.
    std::filesystem::rename(Dir.File("record.old"), Dir.File("record.new"));
    // Trace: the copy goes from ".new" to the record just before ".new" is read, then to ".old"
    // before the record is read, then back to ".new" before ".old" is read. After these three
    // moves it stays, and the second pass finds it in ".new".
    int moves = 0;
    Dao.BeforeReadForTest = [&](const std::string& path) {
        // The limit makes the file settle; with endless moves no pass could succeed.
        if (moves >= 3) return;
        const std::string next = path == Dir.File("record.new") ? Dir.File("record")
                                 : path == Dir.File("record")   ? Dir.File("record.old")
                                                                : Dir.File("record.new");
        if (std::filesystem::exists(path)) {
            std::filesystem::rename(path, next);
            ++moves;
        }
    };
    EXPECT_EQ(StoredCoins(), 5);
}

TEST_F(ThreadedLocalStorageDaoTest, RemoveDeletesEveryCopy) {
    for (const char* suffix : {"", ".old", ".new"})
        ScratchDirectory::Write(Dir.File(std::string("record") + suffix), ToSerializerJson(*RecordWithCoins(1)));
    // All three names have to go, since Load would answer with any whole copy that was left.
    Dao.Remove();
    for (const char* suffix : {"", ".old", ".new"})
        EXPECT_FALSE(std::filesystem::exists(Dir.File(std::string("record") + suffix))) << suffix;
    EXPECT_EQ(Dao.Load(), nullptr);
}

TEST_F(ThreadedLocalStorageDaoTest, PathsAreJoinedWithASeparator) {
    ThreadedLocalStorageDao<CommonGameData> dao(*Strings, *Bytes, *Files, PersistentDataPath(Dir.File("files")), "record");
    // This store adds the separator itself, unlike LocalStorageDao, which appends the name
    // directly to the directory text.
    EXPECT_EQ(dao.FilePath(), Dir.File("files/record"));
}

TEST(SerializerFormTest, LeavesOutDefaultsAndKeepsDates) {
    // Members with default values are left out, and so are objects that become empty, so a default
    // record shrinks to an empty object.
    EXPECT_EQ(ToSerializerJson(CommonGameData{}), "{}");
    EXPECT_EQ(ToSerializerJson(*RecordWithCoins(3)), R"({"GameData":{"ReferenceGameData":{"Coins":{"value":3}}}})");
    auto known = KnownRecord();
    const std::string text = ToSerializerJson(*known);
    // Dates are written in UTC with nine digits after the second, which keeps the nanoseconds.
    EXPECT_NE(text.find(R"("FirstPlayDate":"2024-05-17T09:00:00.123456789Z")"), std::string::npos) << text;
    CommonGameData loaded;
    ASSERT_TRUE(FromSerializerJson(text, loaded));
    EXPECT_TRUE(loaded.GameData.SameValues(known->GameData));
    // In turn: a day that does not exist, a year past 2262, where a 64-bit count of nanoseconds
    // since 1970 ends, an hour beyond 23, and a number in place of text.
    for (const char* bad : {R"({"GameData":{"ValueGameData":{"FirstPlayDate":"2024-02-30T00:00:00.000000000Z"}}})",
                            R"({"GameData":{"ValueGameData":{"FirstPlayDate":"9999-01-01T00:00:00.000000000Z"}}})",
                            R"({"GameData":{"ValueGameData":{"FirstPlayDate":"2024-01-01T24:00:00.000000000Z"}}})",
                            R"({"GameData":{"ValueGameData":{"FirstPlayDate":5}}})"}) {
        CommonGameData record;
        EXPECT_FALSE(FromSerializerJson(bad, record)) << bad;
    }
}

TEST(SerializerFormTest, SettingsRegisterTheConvertersInOrder) {
    const auto& settings = Utils::Utils::JsonSerializerSettings();
    EXPECT_TRUE(settings.SkipNullMembers && settings.SkipDefaultMembers && settings.SkipReferenceLoops);
    EXPECT_FALSE(settings.Indented);
    const std::type_index order[] = {typeid(glm::vec2), typeid(glm::vec3), typeid(std::optional<glm::vec3>), typeid(glm::quat),
                                     typeid(std::optional<glm::quat>)};
    ASSERT_EQ(settings.Converters.size(), 5u);
    // The converter at position i must accept the type at position i, so a reordered registration
    // fails.
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(settings.Converters[i]->CanConvert(order[i])) << i;
    // The optional forms of vec3 and quat are registered but not that of vec2; an unknown type
    // gives null.
    EXPECT_EQ(settings.FindConverter(typeid(std::optional<glm::vec2>)), nullptr);
}
