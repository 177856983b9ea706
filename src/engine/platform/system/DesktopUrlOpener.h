#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/platform/system/IUrlOpener.h"

namespace engine {

struct UrlOpenerDesc {
    // Looked up on PATH. It receives the URL as its only argument.
    std::string Program = "xdg-open";
};

// Starts the desktop's opener as a child process with the URL as one argument; no shell is
// involved, so nothing in the URL is interpreted. Does not wait for the opener: finished
// children are reaped on later calls and on destruction.
class DesktopUrlOpener final : public IUrlOpener {
public:
    explicit DesktopUrlOpener(UrlOpenerDesc desc = {}) : _desc(std::move(desc)) {}
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    bool OpenUrl(const std::string& url) override;
    // Children started and not yet seen to exit.
    std::size_t RunningCount();

private:
    void Reap();

    UrlOpenerDesc _desc;
    std::vector<pid_t> _children;
};

} // namespace engine
