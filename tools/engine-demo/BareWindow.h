#pragma once

namespace demo {

// The reference for start-up time: an SDL window with a GL 3.3 core context, one cleared frame
// presented, nothing else. Answers the process exit code.
int RunBareWindow(int width, int height);

} // namespace demo
