#pragma once
#include <cstdint>

namespace engine {

// The process's own peak resident set in KiB: VmHWM of /proc/self/status where there is one
// (it is this process's alone, unlike getrusage of a child, which inherits the high-water mark of
// the process that started it), else getrusage's ru_maxrss; 0 when neither answers.
int64_t PeakResidentKib();

// Keeps memory freed at the top of the heap for reuse instead of handing it back to the system
// at once (glibc only; elsewhere nothing). A software GL driver allocates and frees the frame's
// binned triangles every frame, several MiB: given back each time, every frame paid again for
// the page faults of fresh pages (1.5 ms of a 1280x720 frame here). A threshold the user set in
// MALLOC_TRIM_THRESHOLD_ stays.
void KeepFreedHeapForReuse();

} // namespace engine
