/*
 * Gives a test a private temporary folder and fills it with small silent WAV files, so that
 * loading goes through real files. The folder lives as long as the object.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace engine::testing {

// A resource folder of its own with WAV files written on demand; removed afterwards.
class WavFolder {
public:
    // The process id separates test runs going on at once, the counter separates folders within
    // one process.
    WavFolder() : _root(std::filesystem::temp_directory_path() / ("pippath-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()))) {
        std::filesystem::create_directories(_root);
    }
    ~WavFolder() {
        // With an error code remove_all reports failure without a filesystem exception, which must
        // not leave a destructor.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    std::string Root() const { return _root.string(); }

    // A silent 16-bit mono clip of `seconds` at 8 kHz, at <root>/<relative>.
    void Write(const std::string& relative, double seconds) const {
        const auto path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        // 0.5 s gives 4000 samples and 8000 bytes; 0 s gives a header with no data.
        const uint32_t rate = 8000, samples = static_cast<uint32_t>(seconds * rate), bytes = samples * 2;
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        for (uint32_t i = 0; i < samples; ++i) u16(0);
    }

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    std::filesystem::path _root;
};

} // namespace engine::testing
