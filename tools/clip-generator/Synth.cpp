/*
 * Mixes tones and filtered noise into float buffers, shapes the result and packs it as a WAV file.
 * AddTone and AddNoise add to what the buffer holds, so layers can go in one after another and may
 * pass 1 in between; Normalize brings the sum back into range before EncodeWav would clamp it.
 * Both shape their sound with the same envelope. Nothing depends on the clock or a random device.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cliptool {
namespace {

// Takes a phase in cycles and uses only its fraction, so callers can let it grow. Triangle and saw
// start a cycle at -1, sine at 0, square at 1.
double Oscillator(EWave wave, double phase) {
    const double p = phase - std::floor(phase); // 0..1
    switch (wave) {
    case EWave::Sine: return std::sin(2.0 * std::numbers::pi * p);
    case EWave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case EWave::Square: return p < 0.5 ? 1.0 : -1.0;
    case EWave::Saw: return 2.0 * p - 1.0;
    }
    return 0.0;
}

// Attack, decay and release are factors multiplied together, so they may overlap in a short note.
// With length 0.1, attack 0.01, decay 0.05 and release 0.02, time 0.09 gives exp(-1.6) * 0.5,
// about 0.10. A zero attack, decay or release drops out, which also avoids dividing by it.
double Envelope(double t, double length, double attack, double decay, double release) {
    if (t < 0.0 || t >= length) return 0.0;
    double level = attack > 0.0 && t < attack ? t / attack : 1.0;
    if (decay > 0.0 && t >= attack) level *= std::exp(-(t - attack) / decay);
    if (release > 0.0 && t > length - release) level *= (length - t) / release;
    return level;
}

} // namespace

Buffer Buffer::OfSeconds(double seconds) {
    Buffer b;
    // Rounded to the nearest sample: 0.045 s is 992.25, so 992.
    b.Samples.assign(static_cast<size_t>(std::lround(seconds * SampleRate)), 0.0f);
    return b;
}

// The state must not be 0, from which the shifts never get away; the constructor sees to that.
// Other shift amounts or another order would change every clip that uses noise.
float Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

void AddTone(Buffer& out, const Tone& tone) {
    const auto size = static_cast<long>(out.Samples.size());
    // A wrapped tone takes the index modulo the size, which must not be 0.
    if (size == 0) return;
    const long first = std::lround(tone.Start * SampleRate);
    const long count = std::lround(tone.Length * SampleRate);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        long index = first + i;
        if (tone.Wrap) index %= size;
        else if (index >= size) break;
        const double t = static_cast<double>(i) / SampleRate;
        double frequency = tone.Frequency;
        // The glide is linear in Hz: from 660 to 990 the midpoint is 825.
        if (tone.GlideTo > 0.0) frequency += (tone.GlideTo - tone.Frequency) * (t / tone.Length);
        if (tone.VibratoHz > 0.0)
            frequency *= 1.0 + tone.VibratoDepth * std::sin(2.0 * std::numbers::pi * tone.VibratoHz * t);
        // Phase is summed step by step, not computed as frequency times time, because the
        // frequency can change from sample to sample and the wave would then jump.
        phase += frequency / SampleRate;
        const double env = Envelope(t, tone.Length, tone.Attack, tone.Decay, tone.Release);
        out.Samples[static_cast<size_t>(index)] += static_cast<float>(tone.Amplitude * env * Oscillator(tone.Wave, phase));
    }
}

void AddNoise(Buffer& out, const NoiseBurst& burst) {
    Noise noise(burst.Seed);
    const long first = std::lround(burst.Start * SampleRate);
    const long count = std::lround(burst.Length * SampleRate);
    // One-pole low-pass coefficient for the cutoff.
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * burst.CutoffHz / SampleRate);
    double low = 0.0;
    for (long i = 0; i < count; ++i) {
        const long index = first + i;
        if (index < 0 || index >= static_cast<long>(out.Samples.size())) break;
        const double white = noise.Next();
        low += a * (white - low);
        const double value = burst.HighPass ? white - low : low;
        const double t = static_cast<double>(i) / SampleRate;
        // The release is fixed at 4 ms; a burst of just that length fades from its start.
        const double env = Envelope(t, burst.Length, burst.Attack, burst.Decay, 0.004);
        out.Samples[static_cast<size_t>(index)] += static_cast<float>(burst.Amplitude * env * value);
    }
}

// Works in both directions: with a loudest sample of 0.35 and a peak of 0.7 the gain is 2.
void Normalize(Buffer& buffer, double peak) {
    float loudest = 0.0f;
    for (float s : buffer.Samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    const auto gain = static_cast<float>(peak / loudest);
    for (float& s : buffer.Samples) s *= gain;
}

void FadeEdges(Buffer& buffer, double seconds) {
    // At most half the buffer, so the two ramps never overlap. 0.002 s gives 44 samples, and the
    // outermost sample at each end becomes 0.
    const size_t n = std::min(buffer.Samples.size() / 2, static_cast<size_t>(seconds * SampleRate));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        buffer.Samples[i] *= g;
        buffer.Samples[buffer.Samples.size() - 1 - i] *= g;
    }
}

void SoftClip(Buffer& buffer, double drive) {
    // Dividing by this keeps 1 at 1 while quieter samples rise: with drive 1.5, 0.5 becomes about
    // 0.70. Drive must not be 0.
    const double norm = std::tanh(drive);
    for (float& s : buffer.Samples) s = static_cast<float>(std::tanh(drive * s) / norm);
}

std::vector<uint8_t> EncodeWav(const Buffer& buffer) {
    const auto dataBytes = static_cast<uint32_t>(buffer.Samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
    };
    // Shifting bytes out gives the little-endian order WAV needs on any machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data. 992 samples make
    // 1984 data bytes, a size of 2020 and a file of 2028.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(SampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // 16-bit mono and have to change together.
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    for (float s : buffer.Samples) {
        const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // Scaling by 32767 keeps both signs symmetric, so -1 becomes -32767. The cast to unsigned
        // keeps the bit pattern.
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))));
    }
    return out;
}

// Twelve notes double the frequency: 57 gives 220 and 81 gives 880. The 12.0 keeps the division
// from dropping the fraction.
double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

} // namespace cliptool
