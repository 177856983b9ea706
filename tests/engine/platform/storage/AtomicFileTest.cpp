/*
 * Checks writing a file by replacement and reading one with a size limit. WriteFileAtomically
 * answers an empty string on success and the reason otherwise, and either way no .tmp file may
 * stay beside the target. The readers take only regular files up to the limit and empty the output
 * when they fail. Each test works in its own ScratchDirectory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "engine/platform/storage/AtomicFile.h"
#include "support/ScratchDirectory.h"

TEST(AtomicFileTest, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    ScratchDirectory dir;
    const auto path = dir.File("record");
    // Longer than the new content, so any old bytes left behind would show after "short".
    ScratchDirectory::Write(path, std::string(1000, 'x'));
    EXPECT_EQ(engine::WriteFileAtomically(path, "short"), "");
    EXPECT_EQ(ScratchDirectory::Read(path), "short");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(AtomicFileTest, AFailedReplacementKeepsTheOldContentAndSaysWhy) {
    ScratchDirectory dir;
    const auto path = dir.File("record");
    std::filesystem::create_directory(path);
    // A file cannot be renamed over a directory, and the entry inside shows that the directory was
    // not cleared to make room.
    std::filesystem::create_directory(path + "/inside");
    const auto failure = engine::WriteFileAtomically(path, "new");
    EXPECT_NE(failure.find("Cannot replace " + path), std::string::npos) << failure;
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // The parent directory does not exist, and the write reports that instead of succeeding.
    EXPECT_NE(engine::WriteFileAtomically(dir.File("missing/record"), "x"), "");
}

TEST(AtomicFileTest, ReadRegularFileRefusesDirectoriesAndFilesOverTheLimit) {
    ScratchDirectory dir;
    // Filled beforehand to show that a failed read clears it, so a caller cannot take old text for
    // the file's content.
    std::string out = "stale";
    EXPECT_FALSE(engine::ReadRegularFile(dir.File("missing"), out, 100));
    EXPECT_EQ(out, "");
    std::filesystem::create_directory(dir.File("d"));
    EXPECT_FALSE(engine::ReadRegularFile(dir.File("d"), out, 100));
    // One byte over the limit of 100 is refused, while a limit of 101 takes the same file: the
    // limit itself is allowed.
    ScratchDirectory::Write(dir.File("f"), std::string(101, 'a'));
    EXPECT_FALSE(engine::ReadRegularFile(dir.File("f"), out, 100));
    ASSERT_TRUE(engine::ReadRegularFile(dir.File("f"), out, 101));
    EXPECT_EQ(out.size(), 101u);
}

TEST(AtomicFileTest, ReadWholeRegularFileNamesWhyAFileWasNotRead) {
    ScratchDirectory dir;
    std::filesystem::create_directory(dir.File("directory"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // A link to itself: opening it fails with ELOOP, which must be told apart from a missing file.
    std::filesystem::create_symlink(dir.File("loop"), dir.File("loop"));
    ScratchDirectory::Write(dir.File("big"), std::string(101, 'a'));
    struct Case {
        // Name is also the file's name in the scratch directory, so the failure text can be
        // checked for the full path.
        const char* Name;
        engine::EFileRead Status;
        const char* Says;
    };
    // The FIFO has no writer: a blocking open would never return.
    const Case cases[] = {
        {"missing", engine::EFileRead::Missing, "missing"},
        {"directory", engine::EFileRead::NotRegular, "is a directory"},
        {"fifo", engine::EFileRead::NotRegular, "is a FIFO"},
        {"loop", engine::EFileRead::Failed, "Cannot read"},
        {"big", engine::EFileRead::TooLarge, "larger than 100 bytes"},
    };
    for (const auto& c : cases) {
        std::string out = "stale";
        const auto result = engine::ReadWholeRegularFile(dir.File(c.Name), out, 100);
        EXPECT_EQ(result.Status, c.Status) << c.Name;
        EXPECT_NE(result.Failure.find(dir.File(c.Name)), std::string::npos) << result.Failure;
        EXPECT_NE(result.Failure.find(c.Says), std::string::npos) << result.Failure;
        EXPECT_EQ(out, "");
    }
    std::string out;
    EXPECT_TRUE(engine::ReadWholeRegularFile(dir.File("big"), out, 101).Ok());
    EXPECT_EQ(out.size(), 101u);
}
