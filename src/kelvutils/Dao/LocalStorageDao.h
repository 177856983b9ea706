#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/di/Inject.h"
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
    void Save(const std::shared_ptr<T>& vo) override {
        if (!vo) throw std::invalid_argument("[LocalStorageDao] Cannot save a null record");
        FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(_filePath, ToRecordJson(*vo));
    }

    // nullptr for a missing, unreadable, empty or unparsable file; never logs.
    std::shared_ptr<T> Load() override {
        if (!FileHandling::Exists(_filePath)) return nullptr;
        std::string text;
        if (!FileHandling::TryReadAllBytes(_filePath, text, MaxFileBytes)) return nullptr;
        try {
            auto record = std::make_shared<T>();
            if (!FromRecordJson(std::string_view(text), *record)) return nullptr;
            return record;
        } catch (const std::exception&) {
            return nullptr; // out of memory while parsing: still just "nothing stored"
        }
    }

    void Remove() override {
        if (FileHandling::Exists(_filePath)) FileHandling::DeleteIfExists(_filePath);
    }

    const std::string& FilePath() const { return _filePath; }

private:
    std::string _filename;
    std::string _filePath;
};

} // namespace KelvUtils::Dao
