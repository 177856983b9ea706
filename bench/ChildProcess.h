#pragma once
// Running the project's programs from a benchmark: one at a time, with their standard output,
// wall time and peak resident memory, in a virtual X display when a window is needed.
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool Ok = false;            // started and exited with status 0
    std::string Output;         // standard output (standard error is discarded)
    long long StartNs = 0;      // steady clock, just before the start
    double WallMs = 0.0;        // start to exit
    // The child's peak resident set: the "peak_rss_kb N" it printed (its own VmHWM), else
    // wait4's ru_maxrss, which a child started from this process inherits from it (the figure is
    // then never below this process's own peak).
    double PeakRssMb = 0.0;
    bool PeakRssOwn = false;    // PeakRssMb came from the child itself
    double FirstPresentMs = -1; // start to the "first_present_ns" the program printed, if any
};

// Runs `argv` (argv[0] a path) without a shell and waits for it; `environment` entries
// ("NAME=value") are added to this process's environment for the child.
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

// A program built next to the benchmark binary's folder: "<build>/<name>"; "bench/" for
// the programs built with the benchmarks.
std::string BuiltProgram(const std::string& relativePath);

// True when windows can open: $DISPLAY is set, or an Xvfb started for this process (once,
// 1280x720, stopped at exit) is up.
bool HaveDisplay();

} // namespace bench
