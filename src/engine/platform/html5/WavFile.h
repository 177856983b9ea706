#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded samples of a RIFF WAV file: PCM 8, 16, 24 or 32 bit, or 32-bit float, any number of
// channels. Samples are floats in -1..1, one vector per channel.
struct WavData {
    int SampleRate = 0;
    std::vector<std::vector<float>> Channels;

    size_t FrameCount() const { return Channels.empty() ? 0 : Channels.front().size(); }
    float LengthSeconds() const {
        return SampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(SampleRate) : 0.0f;
    }
};

// Throws std::runtime_error with a fixed text naming `name` for anything that is not a complete
// WAV file of a supported format (a truncated data chunk is read as far as it goes, as players do).
WavData DecodeWav(std::span<const uint8_t> bytes, const std::string& name);
// Reads and decodes the file; throws std::runtime_error naming the path when it cannot be read.
WavData ReadWavFile(const std::string& path);

} // namespace engine
