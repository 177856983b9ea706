#pragma once
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/di/Inject.h"
#include "engine/platform/storage/PersistentDataPath.h"
#include "kelvutils/Dao/DataPool.h"
#include "kelvutils/Dao/FileHandling.h"
#include "kelvutils/Dao/IDao.h"
#include "kelvutils/Utils/StringExtension.h"
#include "services/Storage/ISeparateThreadExecutor.h"

namespace Utils::ThreadLocalStorage {

namespace Detail {
// Records without observables are their own snapshot; records with them overload DetachedCopy.
template <class T>
T DetachedCopy(const T& record) {
    return record;
}
} // namespace Detail

// Keeps a record as JSON in "<dir>/<name>" like the local storage DAO, but serializes, encodes
// and writes on background threads (one executor each), returning to the main thread between
// the steps. A write goes to "<name>.new", then the record moves to "<name>.old" and the new
// file takes its place; Load takes the newest complete copy of the three, so a crash at any
// step of a write, or two in a row, leaves a record to load.
//
// Only the newest snapshot waits while a write runs; older ones are dropped, and a snapshot
// that finishes encoding after a newer one is dropped too, so the file always ends with the
// record of the last Save call. Failures of a step are logged as errors; its pool goes back to
// the free queue and the next snapshot still proceeds.
//
// The record is copied on the main thread (DetachedCopy, found by argument-dependent lookup,
// else a plain copy), so the caller may change it right after Save. T needs, by
// argument-dependent lookup: std::string ToSerializerJson(const T&) and
// bool FromSerializerJson(std::string_view, T&). Main thread only, except the work it starts.
template <class T>
class ThreadedLocalStorageDao final : public KelvUtils::Dao::IDao<T> {
public:
    static constexpr std::string_view OLD_FILE_PREFIX = ".old";
    static constexpr std::string_view NEW_FILE_PREFIX = ".new";
    // Pools in use at most: one being written, one queued, two being encoded. Beyond that a
    // serialized record waits for a pool, and only the newest such record waits.
    static constexpr size_t MaxPools = 4;

    using StringExecutor = SeparateThreadExecutor::ISeparateThreadExecutor<std::string>;
    using BytesExecutor = SeparateThreadExecutor::ISeparateThreadExecutor<KelvUtils::DataPoolPtr>;
    using FileExecutor = SeparateThreadExecutor::ISeparateThreadExecutor<>;

    using Inject = engine::di::Args<StringExecutor&, BytesExecutor&, FileExecutor&, const engine::PersistentDataPath&, std::string>;
    using Interfaces = engine::di::Interfaces<KelvUtils::Dao::IDao<T>>;

    // The executors are borrowed and must outlive the store's pending work (they are project
    // singles).
    ThreadedLocalStorageDao(StringExecutor& stringThreadExecutor, BytesExecutor& bytesThreadExecutor, FileExecutor& separateThreadExecutor,
                            const engine::PersistentDataPath& dataPath, std::string filename)
        : _state(std::make_shared<State>()) {
        _state->Self = _state;
        _state->StringThreadExecutor = &stringThreadExecutor;
        _state->BytesThreadExecutor = &bytesThreadExecutor;
        _state->SeparateThreadExecutor = &separateThreadExecutor;
        _state->FilePath = StringExtension::AddPath(dataPath.Text(), filename);
        _state->NewFilePath = _state->FilePath + std::string(NEW_FILE_PREFIX);
        _state->OldFilePath = _state->FilePath + std::string(OLD_FILE_PREFIX);
        _state->FreeQueue.push_back(std::make_shared<KelvUtils::DataPool>());
        _state->FreeQueue.push_back(std::make_shared<KelvUtils::DataPool>());
        _state->PoolCount = 2;
    }

    void Save(const std::shared_ptr<T>& vo) override {
        if (!vo) throw std::invalid_argument("[ThreadedLocalStorageDao] Cannot save a null record");
        using Detail::DetachedCopy;
        auto snapshot = std::make_shared<const T>(DetachedCopy(*vo));
        const uint64_t sequence = ++_state->LastSequence;
        std::weak_ptr<State> weak = _state;
        _state->StringThreadExecutor->Execute([snapshot] { return ToSerializerJson(*snapshot); },
                                              [weak, sequence](std::string json) {
                                                  if (auto state = weak.lock()) state->OnSerializationComplete(sequence, std::move(json));
                                              },
                                              [weak](const std::string& failure) {
                                                  if (auto state = weak.lock()) state->Fail("serialization", failure);
                                              });
    }

    // The newest complete copy: a ".new" file that parses (a write sequence stopped before it
    // took the record's place: it is newer than the record), else the record file, else the
    // ".old" file. A copy that is missing, unreadable or damaged falls through to the next, so
    // a record moved to ".old" while Load runs is still found. nullptr when none answers.
    // Never logs.
    std::shared_ptr<T> Load() override {
        // A write sequence running on a worker moves the files while we read; when every copy
        // was missing at the moment it was read, look again (a rename leaves no copy missing
        // for long).
        for (int attempt = 0; attempt < 3; ++attempt) {
            bool allMissing = true;
            for (const std::string* path : {&_state->NewFilePath, &_state->FilePath, &_state->OldFilePath}) {
                if (BeforeReadForTest) BeforeReadForTest(*path);
                std::string text;
                const engine::FileReadResult read = KelvUtils::FileHandling::TryReadAllBytes(*path, text, KelvUtils::DataPool::Size);
                if (read.Status != engine::EFileRead::Missing) allMissing = false;
                if (!read.Ok()) continue;
                if (auto record = Parse(text)) return record;
            }
            if (!allMissing) break;
        }
        return nullptr;
    }

    // Deletes the record and its ".old" and ".new" copies.
    void Remove() override {
        KelvUtils::FileHandling::DeleteIfExists(_state->FilePath);
        KelvUtils::FileHandling::DeleteIfExists(_state->OldFilePath);
        KelvUtils::FileHandling::DeleteIfExists(_state->NewFilePath);
    }

    // Tests only: called with each path right before Load reads it.
    std::function<void(const std::string&)> BeforeReadForTest;

    const std::string& FilePath() const { return _state->FilePath; }
    size_t FreePoolCount() const { return _state->FreeQueue.size(); }
    size_t QueuedSnapshotCount() const { return _state->SaveQueue.size(); }
    size_t PoolCount() const { return _state->PoolCount; }
    bool SaveInProgress() const { return _state->SaveInProgress; }
    // Write sequences finished (successfully or not) since construction.
    uint64_t CompletedWriteCount() const { return _state->CompletedWrites; }

private:
    struct Snapshot {
        uint64_t Sequence;
        KelvUtils::DataPoolPtr Pool;
    };

    // Everything the continuations touch; they hold it weakly, so a store destroyed while work
    // is in flight just drops the results.
    struct State {
        StringExecutor* StringThreadExecutor;
        BytesExecutor* BytesThreadExecutor;
        FileExecutor* SeparateThreadExecutor;
        std::deque<KelvUtils::DataPoolPtr> FreeQueue;
        std::deque<Snapshot> SaveQueue;
        std::string FilePath, NewFilePath, OldFilePath;
        bool SaveInProgress = false;
        uint64_t LastSequence = 0;
        uint64_t NewestAccepted = 0;
        uint64_t CompletedWrites = 0;
        size_t PoolCount = 0;
        // The newest serialized record that found no pool (sequence 0: none).
        uint64_t WaitingSequence = 0;
        std::string WaitingJson;
        std::weak_ptr<State> Self;

        KelvUtils::DataPoolPtr GetFreeDataPool() {
            if (FreeQueue.empty()) {
                ++PoolCount;
                return std::make_shared<KelvUtils::DataPool>();
            }
            auto pool = std::move(FreeQueue.front());
            FreeQueue.pop_front();
            return pool;
        }

        void Release(KelvUtils::DataPoolPtr pool) {
            pool->Position = 0;
            FreeQueue.push_back(std::move(pool));
            if (WaitingSequence != 0) {
                const uint64_t sequence = std::exchange(WaitingSequence, 0);
                Encode(sequence, std::exchange(WaitingJson, {}));
            }
        }

        void Fail(const char* step, const std::string& failure) {
            engine::Log::Error(fmt::format("[ThreadedLocalStorageDao] Saving {} failed at {}: {}", FilePath, step, failure));
        }

        void OnSerializationComplete(uint64_t sequence, std::string json) {
            if (sequence < NewestAccepted || sequence < WaitingSequence) return; // superseded already
            if (FreeQueue.empty() && PoolCount >= MaxPools) {
                WaitingSequence = sequence;
                WaitingJson = std::move(json);
                return;
            }
            Encode(sequence, std::move(json));
        }

        void Encode(uint64_t sequence, std::string json) {
            const std::weak_ptr<State> weak = Self;
            auto pool = GetFreeDataPool();
            BytesThreadExecutor->Execute(
                [pool, json = std::move(json)] {
                    if (json.size() > pool->Buffer.size())
                        throw std::length_error(fmt::format("the record's {} bytes exceed the {}-byte pool", json.size(), pool->Buffer.size()));
                    std::memcpy(pool->Buffer.data(), json.data(), json.size());
                    pool->Position = static_cast<int32_t>(json.size());
                    return pool;
                },
                [weak, sequence](KelvUtils::DataPoolPtr encoded) {
                    if (auto state = weak.lock()) state->OnJsonCompressed({sequence, std::move(encoded)});
                },
                [weak, pool](const std::string& failure) {
                    if (auto state = weak.lock()) {
                        state->Fail("encoding", failure);
                        state->Release(pool);
                    }
                });
        }

        void OnJsonCompressed(Snapshot snapshot) {
            if (snapshot.Sequence < NewestAccepted) {
                Release(std::move(snapshot.Pool)); // a newer record already reached the writer
                return;
            }
            NewestAccepted = snapshot.Sequence;
            if (!SaveInProgress) {
                SaveDataToTempFile(std::move(snapshot));
                return;
            }
            std::optional<Snapshot> superseded;
            if (!SaveQueue.empty()) {
                superseded = std::move(SaveQueue.front());
                SaveQueue.pop_front();
            }
            SaveQueue.push_back(std::move(snapshot));
            if (superseded) Release(std::move(superseded->Pool));
        }

        void SaveDataToTempFile(Snapshot snapshot) {
            const std::weak_ptr<State> weak = Self;
            SaveInProgress = true;
            auto pool = snapshot.Pool;
            auto done = [weak, pool](const std::string* failure) {
                auto state = weak.lock();
                if (!state) return;
                state->SaveInProgress = false;
                ++state->CompletedWrites;
                if (failure) state->Fail("writing", *failure);
                state->OnSaveToTempFileComplete();
                state->Release(pool);
            };
            SeparateThreadExecutor->Execute(
                [pool, filePath = FilePath, newFilePath = NewFilePath, oldFilePath = OldFilePath] {
                    using KelvUtils::FileHandling;
                    // A failed write of ".new" must not rotate an older ".new" into place.
                    if (auto failure = FileHandling::TryWriteBytes(newFilePath, *pool); !failure.empty())
                        throw std::runtime_error(failure);
                    // The ".new" copy is complete and synced now. Without a record file (an
                    // earlier sequence stopped between its moves) ".old" is the previous copy
                    // and stays; otherwise the record takes its place.
                    if (FileHandling::Exists(filePath)) {
                        if (auto failure = FileHandling::TryDeleteIfExists(oldFilePath); !failure.empty())
                            throw std::runtime_error(failure);
                        FileHandling::RenameIfExists(filePath, oldFilePath);
                    }
                    FileHandling::RenameIfExists(newFilePath, filePath);
                    if (auto failure = FileHandling::TrySyncDirectoryOf(filePath); !failure.empty())
                        throw std::runtime_error(failure);
                },
                [done] { done(nullptr); }, [done](const std::string& failure) { done(&failure); });
        }

        void OnSaveToTempFileComplete() {
            if (SaveQueue.empty()) return;
            Snapshot next = std::move(SaveQueue.front());
            SaveQueue.pop_front();
            SaveDataToTempFile(std::move(next));
        }
    };

    static std::shared_ptr<T> Parse(const std::string& text) {
        try {
            auto record = std::make_shared<T>();
            if (!FromSerializerJson(std::string_view(text), *record)) return nullptr;
            return record;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace Utils::ThreadLocalStorage
