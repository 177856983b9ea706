/*
 * Builds small WAV files in memory and checks what DecodeWav makes of them: floats split by
 * channel, a cut data chunk read up to its last whole frame, and a runtime_error for input it
 * cannot use. The Wav helper writes its arguments into the header unchecked, so it can make both
 * good and bad files.
 */
#include "engine/platform/html5/WavFile.h"

#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

// A WAV file in memory: a format chunk, optionally a chunk to skip, then the data.
std::vector<uint8_t> Wav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data,
                         bool extraChunk = false) {
    std::vector<uint8_t> out;
    auto bytes = [&](const void* p, size_t n) { out.insert(out.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); };
    // Copied in the host's byte order, which is WAV's only on a little-endian machine.
    auto u32 = [&](uint32_t v) { bytes(&v, 4); };
    auto u16 = [&](uint16_t v) { bytes(&v, 2); };
    bytes("RIFF", 4);
    u32(0); // players ignore the RIFF size; so do we
    bytes("WAVEfmt ", 8);
    u32(16);
    u16(tag);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    if (extraChunk) {
        bytes("LIST", 4);
        // The size field says 3 but 4 bytes follow, so a reader must step over the pad byte to
        // find the data chunk.
        u32(3); // odd size: padded to 4
        bytes("abc\0", 4);
    }
    bytes("data", 4);
    u32(static_cast<uint32_t>(data.size()));
    bytes(data.data(), data.size());
    return out;
}

TEST(WavFileTest, DecodesEachSampleFormatToFloats) {
    // The two channels interleave: 0x8000 is -32768 / 32768 = -1 and 0x7FFF is 32767 / 32768, just
    // under 1; the second frame holds 0 and 0x4000, 16384 / 32768 = 0.5.
    const WavData s16 = DecodeWav(Wav(1, 2, 8000, 16, {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x40}, true), "s16");
    EXPECT_EQ(s16.SampleRate, 8000);
    ASSERT_EQ(s16.Channels.size(), 2u);
    ASSERT_EQ(s16.FrameCount(), 2u);
    EXPECT_FLOAT_EQ(s16.Channels[0][0], -1.0f);
    EXPECT_NEAR(s16.Channels[1][0], 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(s16.Channels[1][1], 0.5f);
    EXPECT_FLOAT_EQ(s16.LengthSeconds(), 2.0f / 8000.0f);

    // 8-bit samples are unsigned around 128: (0 - 128) / 128 = -1.
    EXPECT_FLOAT_EQ(DecodeWav(Wav(1, 1, 8000, 8, {0, 128}), "u8").Channels[0][0], -1.0f);
    // Low byte first this is 0xC00000, which sign-extends to -4194304; over 8388608 that is -0.5.
    EXPECT_FLOAT_EQ(DecodeWav(Wav(1, 1, 8000, 24, {0x00, 0x00, 0xC0}), "s24").Channels[0][0], -0.5f);
    const float half = 0.5f;
    std::vector<uint8_t> f32(4);
    std::memcpy(f32.data(), &half, 4);
    EXPECT_FLOAT_EQ(DecodeWav(Wav(3, 1, 44100, 32, f32), "f32").Channels[0][0], 0.5f);
}

TEST(WavFileTest, TruncatedDataIsReadAsFarAsItGoes) {
    auto bytes = Wav(1, 1, 8000, 16, {1, 0, 2, 0, 3, 0});
    bytes.resize(bytes.size() - 3); // one and a half of the three samples lost
    EXPECT_EQ(DecodeWav(bytes, "cut").FrameCount(), 1u);
}

TEST(WavFileTest, RejectsWhatIsNotACompleteSupportedWav) {
    auto hugeChunk = Wav(1, 1, 8000, 16, {0, 0});
    // The fmt size sits at offset 16, after four fields of 4 bytes. Added to a 32-bit offset, this
    // value would wrap round.
    hugeChunk[16] = 0xFF; hugeChunk[17] = 0xFF; hugeChunk[18] = 0xFF; hugeChunk[19] = 0xFF; // fmt size 4 GB
    auto noData = Wav(1, 1, 8000, 16, {});
    // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36, so the file ends just
    // before the data tag.
    noData.resize(36);
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
        Wav(2, 1, 8000, 16, {0, 0}),  // ADPCM
        Wav(1, 0, 8000, 16, {}),      // no channels
        Wav(1, 1, 100, 16, {0, 0}),   // a rate no player takes
        Wav(1, 1, 8000, 12, {0, 0}),  // odd sample size
        hugeChunk,
        noData,
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        try {
            DecodeWav(bad[i], "clip.wav");
            ADD_FAILURE() << "case " << i << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("clip.wav"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ReadWavFile("/nonexistent/clip.wav"), std::runtime_error);
}

} // namespace
} // namespace engine
