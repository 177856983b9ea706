/*
 * Finds the program's data folder by looking for a marker file in candidate places.
 * LocateDataDirectory passes each place to accept, which records it in Tried and, when HasMarker
 * agrees, fills Directory. A place named by option or environment ends the search either way;
 * otherwise the installed copy comes first, then the build tree's data.
 */
#include "engine/platform/system/DataDirectoryLocator.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool HasMarker(const fs::path& directory, const std::string& marker) {
    std::error_code error;
    // The error_code overload makes an absent or unreadable place count as having no marker
    // instead of throwing.
    return fs::is_regular_file(directory / marker, error);
}

// Both folders exist and are the same folder (links and dot segments resolved).
bool SameDirectory(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
}

std::string TriedList(const std::vector<fs::path>& tried) {
    std::string text;
    for (const fs::path& place : tried) text += "\n  " + place.lexically_normal().string();
    return text;
}

} // namespace

DataDirectoryResult LocateDataDirectory(const DataDirectorySearch& search) {
    DataDirectoryResult result;
    const auto accept = [&](const fs::path& place) {
        result.Tried.push_back(place);
        if (!HasMarker(place, search.Marker)) return false;
        // Folds the dots without touching the disk: /opt/game/bin/../share/x becomes
        // /opt/game/share/x.
        result.Directory = place.lexically_normal();
        return true;
    };

    if (!search.Option.empty() || !search.Environment.empty()) {
        const bool fromOption = !search.Option.empty();
        const fs::path place = fromOption ? search.Option : search.Environment;
        if (!accept(place))
            result.Error = fmt::format("{} {} holds no game data ({} is missing)", fromOption ? "--assets" : "PIPPATH_ASSETS",
                                       place.string(), search.Marker);
        return result;
    }

    if (!search.ExecutableDirectory.empty() && accept(fs::path(search.ExecutableDirectory) / ".." / "share" / search.Name))
        return result;
    if (!search.BuildData.empty() && SameDirectory(search.ExecutableDirectory, search.BuildDirectory) && accept(search.BuildData))
        return result;
    // Tried is empty only when ExecutableDirectory is: with it set, the installed place has been
    // recorded, and without it SameDirectory refuses the build data.
    result.Error = fmt::format("no game data found: {} is in none of{}\nInstall the game with its data, or name its data folder "
                               "with --assets DIR or PIPPATH_ASSETS=DIR.",
                               search.Marker, result.Tried.empty() ? std::string("\n  (no place: the program's folder is unknown)")
                                                                   : TriedList(result.Tried));
    return result;
}

} // namespace engine
