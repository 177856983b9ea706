#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/storage/AtomicFile.h"
#include "support/ScratchDirectory.h"

TEST(AtomicFileTest, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    ScratchDirectory dir;
    const auto path = dir.File("record");
    ScratchDirectory::Write(path, std::string(1000, 'x'));
    EXPECT_EQ(engine::WriteFileAtomically(path, "short"), "");
    EXPECT_EQ(ScratchDirectory::Read(path), "short");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(AtomicFileTest, AFailedReplacementKeepsTheOldContentAndSaysWhy) {
    ScratchDirectory dir;
    const auto path = dir.File("record");
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/inside");
    const auto failure = engine::WriteFileAtomically(path, "new");
    EXPECT_NE(failure.find("Cannot replace " + path), std::string::npos) << failure;
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_NE(engine::WriteFileAtomically(dir.File("missing/record"), "x"), "");
}

TEST(AtomicFileTest, ReadRegularFileRefusesDirectoriesAndFilesOverTheLimit) {
    ScratchDirectory dir;
    std::string out = "stale";
    EXPECT_FALSE(engine::ReadRegularFile(dir.File("missing"), out, 100));
    EXPECT_EQ(out, "");
    std::filesystem::create_directory(dir.File("d"));
    EXPECT_FALSE(engine::ReadRegularFile(dir.File("d"), out, 100));
    ScratchDirectory::Write(dir.File("f"), std::string(101, 'a'));
    EXPECT_FALSE(engine::ReadRegularFile(dir.File("f"), out, 100));
    ASSERT_TRUE(engine::ReadRegularFile(dir.File("f"), out, 101));
    EXPECT_EQ(out.size(), 101u);
}
