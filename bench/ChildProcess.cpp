/*
 * Starts child programs with posix_spawn, collects what they print, how long they ran and their
 * peak memory, and provides an X display for programs that open windows. RunChild reads the
 * child's output to its end before reaping it with wait4, then lets figures printed by the child
 * replace or complete the measured ones. For a child with a window, HaveDisplay has to be called
 * before RunChild, because the DISPLAY it may set reaches the child through environ.
 */
#include "ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

long long SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class VirtualDisplay {
public:
    VirtualDisplay() {
        if (std::getenv("DISPLAY")) {
            _ok = true;
            return;
        }
        // The display number comes from the process id and lies between 90 and 189, so benchmarks
        // running side by side tend to get different servers: pid 12345 gives ":135".
        const std::string display = fmt::format(":{}", 90 + ::getpid() % 100);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawnp returns an error number and leaves the pid unspecified on failure.
        // Resetting it to 0 keeps the destructor from signalling an unrelated process.
        if (posix_spawnp(&_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) _pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        if (_pid <= 0) return;
        ::usleep(500000);
        ::setenv("DISPLAY", display.c_str(), 1);
        _ok = true;
    }
    ~VirtualDisplay() {
        // A DISPLAY that was already set leaves _pid at 0, so only a server started here is
        // stopped. The wait after the signal keeps it from staying behind as a zombie.
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    bool Ok() const { return _ok; }

private:
    pid_t _pid = 0;
    bool _ok = false;
};

} // namespace

ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
    ChildRun run;
    int out[2];
    if (args.empty() || ::pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    run.StartNs = SteadyNs();
    std::vector<std::string> envCopy = environment;
    std::vector<char*> env;
    // The caller's entries go first and duplicates stay in the list, so a lookup that takes the
    // first match, as glibc's getenv does, sees the caller's value.
    for (auto& e : envCopy) env.push_back(e.data());
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(nullptr);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    char buffer[512];
    // End of file arrives only because the parent has closed its own write end. Draining the pipe
    // before wait4 matters too: a child that prints more than the pipe holds would block and never
    // exit.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) run.Output.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.WallMs = static_cast<double>(SteadyNs() - run.StartNs) / 1e6;
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200 MB.
    run.PeakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (const auto at = run.Output.find("peak_rss_kb "); at != std::string::npos) {
        // The offset 12 is the length of the label with its space. stoll stops at the first
        // character after the number, so later output does not matter.
        run.PeakRssMb = static_cast<double>(std::stoll(run.Output.substr(at + 12))) / 1024.0;
        run.PeakRssOwn = true;
    }
    // The printed value is an absolute clock reading, comparable with StartNs because the steady
    // clock is shared by processes on one Linux machine. A reading 250,000,000 ns after StartNs
    // gives 250 ms.
    if (const auto at = run.Output.find("first_present_ns "); at != std::string::npos)
        run.FirstPresentMs = static_cast<double>(std::stoll(run.Output.substr(at + 17)) - run.StartNs) / 1e6;
    return run;
}

std::string BuiltProgram(const std::string& relativePath) {
    std::error_code ec;
    // Two parents up from the running binary is the build folder: "/b/bench/x" leads to "/b". If
    // the link can't be read, the error goes to ec, self is empty and the result is relativePath
    // alone.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / relativePath).string();
}

bool HaveDisplay() {
    // Built on the first call and kept until exit, so a failed start is not retried and later
    // calls repeat the first answer.
    static VirtualDisplay display;
    return display.Ok();
}

} // namespace bench
