/*
 * Decodes WAV bytes into one float vector per channel. DecodeWav checks the RIFF header, then
 * walks the chunks: the format chunk sets the layout that Sample needs for reading the data chunk,
 * so it has to come first, and the data chunk ends the walk with the result. ReadWavFile loads a
 * whole file into memory and passes it on, with the path as the name used in error texts.
 */
#include "engine/platform/html5/WavFile.h"

#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

// Bytes are joined one by one, so p needs no alignment. The top byte is made unsigned before its
// shift, because 0x80 << 24 does not fit an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

float Sample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    switch (bits) {
    // 8-bit samples are unsigned with silence at 128: 0 gives -1, 192 gives 0.5.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
    case 24: {
        int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
        // Extends the sign of 24 bits: FF FF FF reads as 16777215, and less 16777216 that is -1.
        if (v & 0x800000) v -= 0x1000000;
        return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
    }
}

} // namespace

WavData DecodeWav(std::span<const uint8_t> bytes, const std::string& name) {
    const auto fail = [&](const char* why) { return std::runtime_error(fmt::format("Cannot read audio clip {}: {}", name, why)); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a WAV file");
    int channels = 0, bits = 0, sampleRate = 0;
    bool isFloat = false, haveFormat = false;
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + offset;
        const size_t size = U32(chunk + 4);
        const size_t available = bytes.size() - offset - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The plain fields fill 16 bytes, so this check keeps the reads below inside the
            // chunk.
            if (size < 16 || size > available) throw fail("broken format chunk");
            uint16_t tag = U16(chunk + 8);
            channels = U16(chunk + 10);
            sampleRate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
            if (tag == 0xFFFE && size >= 40) tag = U16(chunk + 32); // extensible: the sub-format's tag
            isFloat = tag == 3;
            if (!(tag == 1 || (isFloat && bits == 32))) throw fail("only PCM and 32-bit float samples are supported");
            if (bits != 8 && bits != 16 && bits != 24 && bits != 32) throw fail("unsupported sample size");
            if (channels < 1 || channels > 8 || sampleRate < 3000 || sampleRate > 384000) throw fail("unsupported channel count or rate");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) throw fail("data before the format chunk");
            const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
            // A partial last frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame, give
            // 2 frames.
            const size_t frames = std::min(size, available) / frameBytes;
            WavData wav;
            wav.SampleRate = sampleRate;
            wav.Channels.assign(static_cast<size_t>(channels), std::vector<float>(frames));
            const uint8_t* p = chunk + 8;
            for (size_t f = 0; f < frames; ++f)
                for (int c = 0; c < channels; ++c, p += bits / 8) wav.Channels[static_cast<size_t>(c)][f] = Sample(p, bits, isFloat);
            return wav;
        }
        if (size >= available) break; // a chunk cut short: nothing can follow it
        // A chunk of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    throw fail(haveFormat ? "no data chunk" : "no format chunk");
}

WavData ReadWavFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("Cannot load audio clip {}: no such file", path));
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeWav(bytes, path);
}

} // namespace engine
