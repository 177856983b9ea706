// Synthesises the game's sound clips as 16-bit mono WAV files at 22.05 kHz. The output is the
// same on every run, so the committed clips can be checked against it (--check).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <vector>

#include "Clips.h"

namespace {

// A missing file reads as no bytes, so a check reports it as different.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// Exits with 0 when all went well, 1 when a check found differences and 2 when a clip could not be
// written. A check goes through all clips and lists each mismatch, while writing stops at the
// first failure.
int main(int argc, char** argv) {
    CLI::App app{"Writes the game's synthesised sound clips."};
    std::string out = PIPPATH_ASSETS_DIR;
    bool check = false;
    app.add_option("--out", out, "Resource folder to write under (Sound/Fx, Sound/Ui)")->capture_default_str();
    app.add_flag("--check", check, "Compare with the files there instead of writing; exit 1 on a difference");
    // Returns from main by itself on bad arguments and after printing help.
    CLI11_PARSE(app, argc, argv);

    int differences = 0;
    for (const auto& recipe : cliptool::AllClips()) {
        const std::filesystem::path file = std::filesystem::path(out) / (recipe.Path + ".wav");
        const std::vector<uint8_t> bytes = cliptool::EncodeWav(recipe.Make());
        if (check) {
            if (ReadFile(file) != bytes) {
                fmt::print(stderr, "differs: {}\n", file.string());
                ++differences;
            }
            continue;
        }
        // The error is not looked at here: without the folder the stream fails to open, and the
        // test after close reports it.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because buffered bytes may fail to reach the disk only at this
        // point.
        stream.close();
        if (!stream) {
            fmt::print(stderr, "cannot write {}\n", file.string());
            return 2;
        }
        fmt::print("{} ({} bytes)\n", file.string(), bytes.size());
    }
    return differences ? 1 : 0;
}
