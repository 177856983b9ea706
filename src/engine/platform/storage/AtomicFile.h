#pragma once
#include <string>
#include <string_view>

namespace engine {

// Whole-file replacement that survives a crash at any moment: the bytes go to "<path>.tmp" in the
// same directory, which is flushed and synced, renamed over `path`, and the directory is synced.
// Afterwards `path` holds either its previous content or exactly `bytes`, never a mix.
// Answers the empty text on success, otherwise a description of the failure (nothing is logged,
// so this may be called from any thread). The parent directory must exist.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

// Syncs the directory that holds `path`, so that a rename or delete in it is durable.
// Answers the empty text on success, otherwise a description of the failure.
std::string SyncParentDirectory(const std::string& path);

enum class EFileRead {
    Read,       // the whole file is in `out`
    Missing,    // nothing at the path
    NotRegular, // a FIFO, directory, device or socket: never opened for reading
    TooLarge,   // more than the limit
    Failed,     // it exists but cannot be read (permission, I/O error, ...)
};

struct FileReadResult {
    EFileRead Status = EFileRead::Read;
    // Empty when read; otherwise a sentence naming the file and the reason.
    std::string Failure;
    bool Ok() const { return Status == EFileRead::Read; }
};

// Reads a whole regular file of at most `maxBytes` bytes into `out` (left empty on failure).
// The file is opened without blocking and its type checked on the open descriptor, so a FIFO or
// device put in place of a file is refused at once instead of waiting for a writer. Nothing is
// logged, so this may be called from any thread.
FileReadResult ReadWholeRegularFile(const std::string& path, std::string& out, size_t maxBytes);

// The same, answering only whether the file was read.
bool ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes);

} // namespace engine
