#pragma once
#include <cstdint>

namespace engine {

// The process's own peak resident set in KiB: VmHWM of /proc/self/status where there is one
// (it is this process's alone, unlike getrusage of a child, which inherits the high-water mark of
// the process that started it), else getrusage's ru_maxrss; 0 when neither answers.
int64_t PeakResidentKib();

} // namespace engine
