#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Inject.h"
#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/PersistentDataPath.h"
#include "kelvutils/Dao/FileHandling.h"
#include "kelvutils/Dao/IDao.h"

namespace KelvUtils::Dao {

// Keeps one record as compact JSON in one file of the persistent data directory. The full path
// is the directory text immediately followed by the file name (no separator is inserted).
//
// T needs a default constructor and, found by argument-dependent lookup, the record format:
//   std::string ToRecordJson(const T&);                 // the compact JSON text of the record
//   bool FromRecordJson(std::string_view text, T& out); // false when the text is not a record
// Main thread only; Save blocks until the file is durable.
template <class T>
class LocalStorageDao final : public IDao<T> {
public:
    static constexpr size_t MaxFileBytes = 16u * 1024u * 1024u;
    using Inject = engine::di::Args<const engine::PersistentDataPath&, std::string>;
    using Interfaces = engine::di::Interfaces<IDao<T>>;

    LocalStorageDao(const engine::PersistentDataPath& dataPath, std::string filename)
        : _filename(std::move(filename)), _filePath(dataPath.Text() + _filename) {}

    // Write failures are logged by FileHandling and swallowed. A null record is an argument error.
    // After a Load that could not read the file, nothing is written over it (logged once).
    void Save(const std::shared_ptr<T>& vo) override {
        if (!vo) throw std::invalid_argument("[LocalStorageDao] Cannot save a null record");
        if (RefuseWrite("save")) return;
        FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(_filePath, ToRecordJson(*vo));
    }

    // nullptr for a missing file (silently) and for one that holds no record. A file whose bytes
    // are not a record (empty, truncated, garbled, too large) is moved aside to
    // "<file>.damaged"; a file that cannot be read (permission, I/O error, a FIFO or directory
    // in its place) is left alone and from then on never written or removed by this DAO. Both
    // are logged as errors and reported by LastLoadProblem.
    std::shared_ptr<T> Load() override {
        _problem = {};
        std::string text;
        const engine::FileReadResult read = FileHandling::TryReadAllBytes(_filePath, text, MaxFileBytes);
        switch (read.Status) {
        case engine::EFileRead::Missing: return nullptr;
        case engine::EFileRead::NotRegular:
        case engine::EFileRead::Failed: return Unreadable(read.Failure);
        case engine::EFileRead::TooLarge: return SetAside(read.Failure);
        case engine::EFileRead::Read: break;
        }
        try {
            auto record = std::make_shared<T>();
            if (!FromRecordJson(std::string_view(text), *record)) return SetAside(_filePath + " does not hold a readable record");
            return record;
        } catch (const std::exception&) {
            return SetAside(_filePath + " is too large to read"); // out of memory while parsing
        }
    }

    void Remove() override {
        if (RefuseWrite("remove")) return;
        if (FileHandling::Exists(_filePath)) FileHandling::DeleteIfExists(_filePath);
    }

    LoadProblem LastLoadProblem() const override { return _problem; }

    const std::string& FilePath() const { return _filePath; }

private:
    std::shared_ptr<T> Unreadable(const std::string& failure) {
        _problem = {ELoadProblem::Unreadable, _filePath, {}, failure};
        _writeBlocked = true;
        engine::Log::Error("[LocalStorageDao] " + failure + "; playing on without saving to it");
        return nullptr;
    }

    std::shared_ptr<T> SetAside(const std::string& reason) {
        const std::string aside = _filePath + ".damaged";
        if (auto failure = FileHandling::TryReplaceByRename(_filePath, aside); !failure.empty())
            return Unreadable(reason + ", and it cannot be kept aside (" + failure + ")");
        _problem = {ELoadProblem::Damaged, _filePath, aside, reason};
        engine::Log::Error("[LocalStorageDao] " + reason + "; kept it as " + aside + " and starting afresh");
        return nullptr;
    }

    bool RefuseWrite(const char* what) {
        if (!_writeBlocked) return false;
        if (!_refusalLogged)
            engine::Log::Error(std::string("[LocalStorageDao] Did not ") + what + " " + _filePath +
                               ": it could not be read, so it is left as it is");
        _refusalLogged = true;
        return true;
    }

    std::string _filename;
    std::string _filePath;
    LoadProblem _problem;
    bool _writeBlocked = false;
    bool _refusalLogged = false;
};

} // namespace KelvUtils::Dao
