#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where a program looks for its read-only data (levels, sounds) and how it tells a folder of that
// data from any other folder: one file every copy has.
struct DataDirectorySearch {
    // Names the program's data folder in share/ (an installed copy keeps its data in
    // <prefix>/share/<Name>, next to <prefix>/bin/).
    std::string Name;
    // A path relative to the data folder that exists in every complete copy.
    std::string Marker;
    // Given on the command line: used alone (no other place is tried when it lacks the marker).
    std::string Option;
    // From the environment: used alone as well, when no option is given.
    std::string Environment;
    // The folder of the running executable (empty when unknown).
    std::string ExecutableDirectory;
    // A build run in place: the build folder and the data it reads there. The data is used only
    // when the executable lives in that very build folder, so an installed or unpacked copy never
    // reads the source tree it was built from.
    std::string BuildDirectory;
    std::string BuildData;
};

struct DataDirectoryResult {
    // Empty when nothing was found.
    std::filesystem::path Directory;
    // The places tried, in order, for the error message.
    std::vector<std::filesystem::path> Tried;
    // Set when nothing was found: says what was looked for and where, and how to point at it.
    std::string Error;
    bool Found() const { return !Directory.empty(); }
};

// Tries, in order: the option, else the environment (each alone, as the user asked for it), else
// <executable>/../share/<Name>, then the build tree's data for a build run in place.
DataDirectoryResult LocateDataDirectory(const DataDirectorySearch& search);

} // namespace engine
