/*
 * Checks how the data directory is chosen and made ready. Compose only builds the path from its
 * three inputs, so the order of precedence can be tested without touching the environment or the
 * disk; Resolve also creates the directory. Both give a path that ends in exactly one slash.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/storage/PersistentDataPath.h"
#include "support/ScratchDirectory.h"

using engine::PersistentDataPath;

TEST(PersistentDataPathTest, ComposeFollowsOverrideThenXdgThenHome) {
    struct Case {
        // An override is used as it stands, without the pippath folder that the other two sources
        // get. Xdg and Home may be null, as getenv gives for an unset variable, and null counts
        // like empty.
        const char* Override;
        const char* Xdg;
        const char* Home;
        const char* Expected;
    };
    const Case cases[] = {
        {"/srv/data", "/xdg", "/home/u", "/srv/data/"},
        {"/srv/data/", nullptr, nullptr, "/srv/data/"},
        {"", "/xdg", "/home/u", "/xdg/pippath/"},
        {"", "/xdg/", "/home/u", "/xdg/pippath/"},
        {"", "relative/xdg", "/home/u", "/home/u/.local/share/pippath/"},
        {"", "", "/home/u/", "/home/u/.local/share/pippath/"},
        {"", nullptr, "/home/u", "/home/u/.local/share/pippath/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(PersistentDataPath::Compose(c.Override, c.Xdg, c.Home), c.Expected);
    }
    // A relative Xdg is passed over, and the empty Home leaves nothing to fall back on.
    EXPECT_THROW(PersistentDataPath::Compose("", "relative", ""), std::invalid_argument);
    EXPECT_THROW(PersistentDataPath::Compose("", nullptr, nullptr), std::invalid_argument);
}

TEST(PersistentDataPathTest, ResolveCreatesTheDirectoryAndEndsWithASeparator) {
    ScratchDirectory dir;
    // Neither level exists yet, so Resolve has to create the parent too.
    const std::string wanted = dir.File("nested/data");
    const auto path = PersistentDataPath::Resolve(wanted);
    EXPECT_EQ(path.Text(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}
