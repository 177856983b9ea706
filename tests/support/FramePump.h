#pragma once
// Runs "frames" of a test loop until a condition holds. Between frames the thread sleeps a
// little so that a local server thread gets its turn; the frame bound only keeps a broken test
// from hanging, it measures nothing.
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline bool PumpFrames(const std::function<void()>& frame, const std::function<bool()>& done,
                       int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
        frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace testsupport
