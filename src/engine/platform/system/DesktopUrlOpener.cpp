/*
 * Starts one opener program per URL and keeps the child's pid until it is seen to have ended.
 * OpenUrl checks the text, calls Reap so that ended children do not pile up as zombies, and then
 * spawns. Reap never blocks, so the destructor leaves openers that still run to themselves.
 */
#include "engine/platform/system/DesktopUrlOpener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool IsOpenableUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    auto isAlpha = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    if (!isAlpha(static_cast<unsigned char>(url[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return std::none_of(url.begin(), url.end(), [](char ch) {
        // Through unsigned char, or bytes from 0x80 up could be negative and count as below 0x20;
        // such bytes pass.
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F;
    });
}

DesktopUrlOpener::~DesktopUrlOpener() { Reap(); }

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) throw std::invalid_argument("OpenUrl: the text is not a URL");
    Reap();

    std::string program = _desc.Program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error(fmt::format("OpenUrl: cannot start {}: {}", program, std::strerror(error)));
        return false;
    }
    _children.push_back(pid);
    return true;
}

std::size_t DesktopUrlOpener::RunningCount() {
    Reap();
    return _children.size();
}

void DesktopUrlOpener::Reap() {
    std::erase_if(_children, [](pid_t pid) {
        int status = 0;
        // WNOHANG answers at once: 0 while the child runs, its pid when it ended, -1 on an error
        // such as no such child.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // 127 is the status a spawned child ends with when it cannot execute the program.
        if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 127)
            Log::Error("OpenUrl: the opener could not be run");
        return done != 0; // finished, or not our child any more
    });
}

} // namespace engine
