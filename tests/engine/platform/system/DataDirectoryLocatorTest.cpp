#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <filesystem>
#include <string>

#include "engine/platform/system/DataDirectoryLocator.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDirectorySearch;
using engine::LocateDataDirectory;

// A scratch tree with an installed layout (prefix/bin, prefix/share/game), a build folder with
// its own data, and a loose folder of data.
class Tree : public ScratchDirectory {
public:
    Tree() {
        for (const char* dir : {"prefix/bin", "build", "loose"}) fs::create_directories(File(dir));
        AddData("prefix/share/game");
        AddData("source/assets");
        AddData("loose");
    }
    void AddData(const std::string& dir) const {
        fs::create_directories(File(dir + "/config"));
        Write(File(dir + "/config/Game.json"), "{}");
    }
    DataDirectorySearch Search() const {
        DataDirectorySearch search;
        search.Name = "game";
        search.Marker = "config/Game.json";
        search.BuildDirectory = File("build");
        search.BuildData = File("source/assets");
        return search;
    }
};

TEST(DataDirectoryLocatorTest, FindsTheDataInTheOrderGiven) {
    Tree tree;
    struct Case {
        const char* What;
        std::string Option, Environment, Executable;
        std::string Expected;
    };
    const Case cases[] = {
        {"installed: share beside bin", "", "", tree.File("prefix/bin"), tree.File("prefix/share/game")},
        {"installed, with a trailing slash", "", "", tree.File("prefix/bin") + "/", tree.File("prefix/share/game")},
        {"a build run in place", "", "", tree.File("build"), tree.File("source/assets")},
        {"the option before everything", tree.File("loose"), tree.File("prefix/share/game"), tree.File("prefix/bin"), tree.File("loose")},
        {"the environment before the installed data", "", tree.File("loose"), tree.File("prefix/bin"), tree.File("loose")},
    };
    for (const Case& c : cases) {
        DataDirectorySearch search = tree.Search();
        search.Option = c.Option;
        search.Environment = c.Environment;
        search.ExecutableDirectory = c.Executable;
        const auto result = LocateDataDirectory(search);
        EXPECT_EQ(result.Error, "") << c.What;
        EXPECT_EQ(result.Directory, fs::path(c.Expected).lexically_normal()) << c.What;
    }
}

TEST(DataDirectoryLocatorTest, AnswersAClearErrorAndNeverFallsBackBehindTheUsersBack) {
    Tree tree;
    // A copy of the program outside its build folder never reads the build tree's data, even
    // though that data is still there.
    {
        DataDirectorySearch search = tree.Search();
        search.ExecutableDirectory = tree.File("loose");
        const auto result = LocateDataDirectory(search);
        EXPECT_FALSE(result.Found());
        EXPECT_NE(result.Error.find("no game data found"), std::string::npos) << result.Error;
        EXPECT_NE(result.Error.find(fs::path(tree.File("share/game")).lexically_normal().string()), std::string::npos) << result.Error;
        EXPECT_NE(result.Error.find("--assets DIR or PIPPATH_ASSETS=DIR"), std::string::npos) << result.Error;
    }
    // What the user names is used alone: a wrong folder is an error, not a silent fallback to the
    // installed data.
    for (const bool option : {true, false}) {
        DataDirectorySearch search = tree.Search();
        search.ExecutableDirectory = tree.File("prefix/bin");
        (option ? search.Option : search.Environment) = tree.File("prefix");
        const auto result = LocateDataDirectory(search);
        EXPECT_FALSE(result.Found()) << option;
        EXPECT_EQ(result.Error, std::string(option ? "--assets " : "PIPPATH_ASSETS ") + tree.File("prefix") +
                                    " holds no game data (config/Game.json is missing)");
    }
    // Nothing known of the program's folder.
    const auto nowhere = LocateDataDirectory(tree.Search());
    EXPECT_FALSE(nowhere.Found());
    EXPECT_NE(nowhere.Error.find("the program's folder is unknown"), std::string::npos) << nowhere.Error;
}

} // namespace
