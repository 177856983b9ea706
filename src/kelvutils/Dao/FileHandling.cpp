/*
 * Carries out file operations in two layers: Try functions answer a failure text, empty on
 * success, and the logging functions pass that text to LogIfFailed. Writes create the parent
 * directory before the atomic writer gets the bytes. RenameIfExists stands apart: it throws, and
 * it refuses an existing destination where TryReplaceByRename replaces it.
 */
#include "kelvutils/Dao/FileHandling.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/storage/AtomicFile.h"

namespace KelvUtils {
namespace fs = std::filesystem;

namespace {

void LogIfFailed(const std::string& failure) {
    if (!failure.empty()) engine::Log::Error("[FileHandling] " + failure);
}

} // namespace

std::string FileHandling::CreateDirectoryIfDoesntExist(const std::string& fileName) {
    const fs::path directory = fs::path(fileName).parent_path();
    // A bare name such as "a.txt" has no directory part, so there is nothing to create.
    if (directory.empty()) return {};
    std::error_code error;
    // Creates missing ancestors too; a directory that is already there is not an error.
    fs::create_directories(directory, error);
    if (error) return "Cannot create directory " + directory.string() + ": " + error.message();
    return {};
}

std::string FileHandling::TryWriteAllText(const std::string& filename, const std::string& contents) {
    if (auto failure = CreateDirectoryIfDoesntExist(filename); !failure.empty()) return failure;
    return engine::WriteFileAtomically(filename, contents);
}

std::string FileHandling::TryWriteBytes(const std::string& filename, const DataPool& dataPool) {
    if (dataPool.Position <= 0)
        return "Refused to write " + filename + ": the data pool is empty";
    // Negative positions were refused above, so the cast cannot turn one into a huge size.
    if (static_cast<size_t>(dataPool.Position) > dataPool.Buffer.size())
        return fmt::format("Refused to write {}: position {} is beyond the pool", filename, dataPool.Position);
    if (auto failure = CreateDirectoryIfDoesntExist(filename); !failure.empty()) return failure;
    return engine::WriteFileAtomically(
        filename, std::string_view(reinterpret_cast<const char*>(dataPool.Buffer.data()), static_cast<size_t>(dataPool.Position)));
}

std::string FileHandling::TryDeleteIfExists(const std::string& path) {
    std::error_code error;
    // Looks at the entry itself without following a link: a dangling link still counts as
    // existing, and a link to a directory is removed as a link, leaving its target alone.
    const auto status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return {};
    if (fs::is_directory(status)) return "Cannot delete " + path + ": it is a directory";
    // A file that vanished since the check sets no error, so it counts as deleted.
    fs::remove(path, error);
    if (error) return "Cannot delete " + path + ": " + error.message();
    return {};
}

std::string FileHandling::TrySyncDirectoryOf(const std::string& path) { return engine::SyncParentDirectory(path); }

void FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(const std::string& filename, const std::string& contents) {
    LogIfFailed(TryWriteAllText(filename, contents));
}

void FileHandling::CreateDirectoryIfDoesntExistAndWriteBytes(const std::string& filename, const DataPool& dataPool) {
    LogIfFailed(TryWriteBytes(filename, dataPool));
}

void FileHandling::DeleteIfExists(const std::string& path) { LogIfFailed(TryDeleteIfExists(path)); }

void FileHandling::RenameIfExists(const std::string& filePath, const std::string& destinationPath) {
    if (!Exists(filePath)) return;
    // No silent replacement: the move fails when the destination exists.
#if defined(__EMSCRIPTEN__)
    // The browser's file system has no no-replace rename; with a single thread the check below
    // cannot race.
    const int failure = ENOSYS;
#else
    if (::renameat2(AT_FDCWD, filePath.c_str(), AT_FDCWD, destinationPath.c_str(), RENAME_NOREPLACE) == 0) return;
    // Read at once, before another call can overwrite errno.
    const int failure = errno;
#endif
    std::error_code error(failure, std::generic_category());
    // Other codes, such as EEXIST for a taken destination, go straight to the throw. The fallback
    // needs its own look at the destination because a plain rename would replace a file there.
    if (failure == EINVAL || failure == ENOSYS) {
        // File systems without no-replace renames.
        if (Exists(destinationPath)) {
            error = std::make_error_code(std::errc::file_exists);
        } else {
            fs::rename(filePath, destinationPath, error);
            if (!error) return;
        }
    }
    throw fs::filesystem_error("[FileHandling] Cannot move file", filePath, destinationPath, error);
}

bool FileHandling::Exists(const std::string& path) {
    std::error_code error;
    // Links are not followed, so a dangling link exists here just as it does for
    // TryDeleteIfExists.
    return fs::exists(fs::symlink_status(path, error));
}

engine::FileReadResult FileHandling::TryReadAllBytes(const std::string& path, std::string& contents, size_t maxBytes) {
    return engine::ReadWholeRegularFile(path, contents, maxBytes);
}

std::string FileHandling::TryReplaceByRename(const std::string& filePath, const std::string& destinationPath) {
    std::error_code error;
    fs::rename(filePath, destinationPath, error);
    if (error) return "Cannot move " + filePath + " to " + destinationPath + ": " + error.message();
    // The move has already happened by now, so a failure text from this step does not mean the old
    // file is still in place. Only the destination's directory is synced here.
    return engine::SyncParentDirectory(destinationPath);
}

} // namespace KelvUtils
