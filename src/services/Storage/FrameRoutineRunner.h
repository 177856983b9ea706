#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace Utils::SeparateThreadExecutor {

// Routines of the main thread's frame loop: each started step runs once per Update until it
// answers true. The application calls Update once per frame (its scheduler stage); tests call it
// by hand. A step that throws is logged as an error and dropped. Main thread only.
class FrameRoutineRunner {
public:
    // Steps started during an Update first run in the next one.
    void Start(std::function<bool()> step);
    void Update();
    size_t ActiveCount() const { return _routines.size() + _started.size(); }

private:
    std::vector<std::function<bool()>> _routines;
    std::vector<std::function<bool()>> _started;
};

} // namespace Utils::SeparateThreadExecutor
