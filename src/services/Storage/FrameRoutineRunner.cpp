/*
 * Calls each started step once per Update and keeps it for the next one while it answers false.
 */
#include "services/Storage/FrameRoutineRunner.h"

#include <exception>

#include "engine/core/Log.h"

namespace Utils::SeparateThreadExecutor {

void FrameRoutineRunner::Start(std::function<bool()> step) {
    if (step) _started.push_back(std::move(step));
}

void FrameRoutineRunner::Update() {
    // New steps join behind the older routines, so steps run in the order they were started.
    for (auto& step : _started) _routines.push_back(std::move(step));
    _started.clear();
    // Steps may start new routines (into _started), never touch _routines itself.
    std::vector<std::function<bool()>> running = std::move(_routines);
    _routines.clear();
    for (auto& step : running) {
        // Stays true if the step throws, so that step is not kept.
        bool done = true;
        try {
            done = step();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[FrameRoutineRunner] A routine failed: ") + e.what());
        }
        if (!done) _routines.push_back(std::move(step));
    }
}

} // namespace Utils::SeparateThreadExecutor
