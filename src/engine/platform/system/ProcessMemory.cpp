/*
 * Reads the peak memory use of the process and tunes glibc's heap trimming; the two functions are
 * independent.
 */
#include "engine/platform/system/ProcessMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace engine {

int64_t PeakResidentKib() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long long kib = -1;
        // A line such as "VmHWM:  5120 kB" gives 5120; kib stays -1 when no line matches, which
        // leads on to getrusage.
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%lld", &kib) == 1) break;
        std::fclose(status);
        if (kib >= 0) return kib;
    }
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
#if defined(__APPLE__)
        return static_cast<int64_t>(usage.ru_maxrss / 1024); // bytes there
#else
        // Linux already counts in KiB.
        return static_cast<int64_t>(usage.ru_maxrss);
#endif
    }
#endif
    return 0;
}

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    // Well above what a frame allocates and frees again.
    constexpr int TrimThresholdBytes = 64 * 1024 * 1024;
    // glibc reads this variable itself, so calling mallopt would override the user's value.
    if (!std::getenv("MALLOC_TRIM_THRESHOLD_")) mallopt(M_TRIM_THRESHOLD, TrimThresholdBytes);
#endif
}

} // namespace engine
