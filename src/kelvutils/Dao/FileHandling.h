#pragma once
#include <string>

#include "engine/platform/storage/AtomicFile.h"
#include "kelvutils/Dao/DataPool.h"

namespace KelvUtils {

// File operations of the storage family. No state. The logging operations report failures as
// errors on the engine log and never raise; the log is main-thread only, so worker threads use
// the Try forms, which answer the failure text (empty on success) instead of logging.
class FileHandling {
public:
    FileHandling() = delete;

    // Creates the directory part of `filename` when missing, then makes `contents` the whole file
    // (crash-safe replacement: after a crash the file holds its old or its new text, never a mix).
    static void CreateDirectoryIfDoesntExistAndWriteAllText(const std::string& filename, const std::string& contents);
    // The same for the first `Position` bytes of the pool. An empty pool writes nothing: the
    // attempt is refused, logged, and the file is left as it was.
    static void CreateDirectoryIfDoesntExistAndWriteBytes(const std::string& filename, const DataPool& dataPool);
    // Moves `filePath` to `destinationPath` when it exists. Failures, including an existing
    // destination, throw std::filesystem::filesystem_error.
    static void RenameIfExists(const std::string& filePath, const std::string& destinationPath);
    static void DeleteIfExists(const std::string& path);

    static std::string TryWriteAllText(const std::string& filename, const std::string& contents);
    static std::string TryWriteBytes(const std::string& filename, const DataPool& dataPool);
    static std::string TryDeleteIfExists(const std::string& path);
    // Makes renames and deletions in the directory of `path` durable.
    static std::string TrySyncDirectoryOf(const std::string& path);

    // True when anything (file or directory) exists at `path`.
    static bool Exists(const std::string& path);
    // Reads a whole regular file of at most `maxBytes`, without blocking on a FIFO or device;
    // the result tells a missing file from one that is not a file, too large or unreadable.
    // Never logs.
    static engine::FileReadResult TryReadAllBytes(const std::string& path, std::string& contents, size_t maxBytes);
    // Moves `filePath` to `destinationPath`, replacing what is there, and syncs the directory.
    static std::string TryReplaceByRename(const std::string& filePath, const std::string& destinationPath);

private:
    static std::string CreateDirectoryIfDoesntExist(const std::string& fileName);
};

} // namespace KelvUtils
