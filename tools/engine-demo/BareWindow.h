#pragma once
#include <chrono>

namespace demo {

// The reference for start-up time: an SDL window with a GL 3.3 core context, one cleared frame
// presented, nothing else. With `report`, prints when that frame was presented. Answers the
// process exit code.
int RunBareWindow(int width, int height, bool report = false);

// Prints "first_present_ns N", N on the steady clock (CLOCK_MONOTONIC on Linux, so a parent
// process can subtract its own reading taken before the launch).
void PrintStartupReport(std::chrono::steady_clock::time_point firstPresent);

} // namespace demo
