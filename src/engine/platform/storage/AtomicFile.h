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

// Reads a whole regular file of at most `maxBytes` bytes into `out`. Answers false (and leaves
// `out` empty) when the path is missing, is not a regular file, is larger, or cannot be read.
bool ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes);

} // namespace engine
