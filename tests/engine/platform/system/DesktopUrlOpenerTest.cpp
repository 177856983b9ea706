/*
 * Checks that opening a URL starts an external program with the URL as its one argument, and that
 * unfit texts, a program that cannot be found and ended children are dealt with. A generated shell
 * script plays that program and writes what it received to a file, which the test waits for while
 * pumping frames. The other cases name /bin/true or a program that does not exist, so no browser
 * starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/system/DesktopUrlOpener.h"
#include "support/FramePump.h"

namespace fs = std::filesystem;

namespace {

// A stand-in opener that writes its argument count and arguments, one a line.
class FakeOpener {
public:
    FakeOpener() {
        _dir = fs::temp_directory_path() / ("pippath-opener-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        _script = _dir / "opener";
        _out = _dir / "args.txt";
        // The script writes to a .tmp file and renames it, so args.txt appears only when complete
        // and WaitForArgs cannot read half a text. The stream is a temporary, closed at the end of
        // this statement, before the script is run.
        std::ofstream(_script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << _out.string()
                               << ".tmp'\nmv '" << _out.string() << ".tmp' '" << _out.string() << "'\n";
        fs::permissions(_script, fs::perms::owner_all);
    }
    ~FakeOpener() { fs::remove_all(_dir); }
    std::string Program() const { return _script.string(); }
    fs::path Dir() const { return _dir; }
    std::string WaitForArgs() const {
        testsupport::PumpFrames([] {}, [&] { return fs::exists(_out); });
        std::ifstream in(_out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path _dir, _script, _out;
};

TEST(DesktopUrlOpenerTest, HandsTheUrlOverAsOneArgumentWithoutAShell) {
    FakeOpener fake;
    engine::DesktopUrlOpener opener({.Program = fake.Program()});
    // A shell would split this text at the semicolon and run touch, creating the file checked for
    // below.
    const std::string url = "mailto:a%40b.c?subject=x;touch${IFS}" + (fake.Dir() / "pwned").string() +
                            "&body=$(id)|`id`";

    ASSERT_TRUE(opener.OpenUrl(url));

    EXPECT_EQ(fake.WaitForArgs(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(fake.Dir() / "pwned"));
}

TEST(DesktopUrlOpenerTest, RefusesTextsThatAreNotUrls) {
    engine::DesktopUrlOpener opener({.Program = "/bin/true"});
    for (const char* bad : {"", "--help", "-x:y", "no-scheme", ":x", "1http://a", "http://a b",
                            "http://a\nb", "mailto:a\tb"})
        EXPECT_THROW(opener.OpenUrl(bad), std::invalid_argument) << bad;
    EXPECT_TRUE(engine::IsOpenableUrl("https://example.org/a?b=c"));
    EXPECT_TRUE(engine::IsOpenableUrl("mailto:a%40b"));
}

TEST(DesktopUrlOpenerTest, MissingOpenerIsLoggedAndAnswersFalse) {
    engine::LogCapture log;
    engine::DesktopUrlOpener opener({.Program = "pippath-no-such-opener"});
    EXPECT_FALSE(opener.OpenUrl("https://example.org/"));
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(DesktopUrlOpenerTest, FinishedOpenersAreReaped) {
    engine::DesktopUrlOpener opener({.Program = "/bin/true"});
    ASSERT_TRUE(opener.OpenUrl("https://example.org/"));
    // The frame function is empty, so asking for RunningCount is the only call on the opener
    // during the wait.
    EXPECT_TRUE(testsupport::PumpFrames([] {}, [&] { return opener.RunningCount() == 0; }));
}


} // namespace
