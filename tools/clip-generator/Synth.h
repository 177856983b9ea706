#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cliptool {

constexpr int SampleRate = 22050;

// A mono buffer of float samples at SampleRate, nominally in [-1, 1].
struct Buffer {
    std::vector<float> Samples;

    static Buffer OfSeconds(double seconds);
    double Seconds() const { return static_cast<double>(Samples.size()) / SampleRate; }
};

// Deterministic white noise (xorshift32), the same on every run for a seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed ? seed : 1u) {}
    float Next();

private:
    uint32_t _state;
};

enum class EWave { Sine, Triangle, Square, Saw };

// One tone added into `out` at `start` seconds. The envelope rises over `attack`, then decays
// exponentially with time constant `decay` (0: holds); the last `release` seconds fade to zero.
// `glideTo` (> 0) slides the frequency there over the note. With `wrap`, samples past the end
// continue at the start (for seamless loops).
struct Tone {
    double Frequency = 440.0;
    double GlideTo = 0.0;
    double Start = 0.0;
    double Length = 0.1;
    double Amplitude = 0.5;
    double Attack = 0.002;
    double Decay = 0.0;
    double Release = 0.01;
    double VibratoHz = 0.0;
    double VibratoDepth = 0.0; // fraction of the frequency
    EWave Wave = EWave::Sine;
    bool Wrap = false;
};
void AddTone(Buffer& out, const Tone& tone);

// A burst of noise through a one-pole low-pass at `cutoffHz`, envelope as for Tone.
struct NoiseBurst {
    double Start = 0.0;
    double Length = 0.05;
    double Amplitude = 0.5;
    double CutoffHz = 4000.0;
    double Attack = 0.001;
    double Decay = 0.01;
    uint32_t Seed = 1;
    bool HighPass = false; // keep what the low-pass takes away
};
void AddNoise(Buffer& out, const NoiseBurst& burst);

// Scales so that the loudest sample reaches `peak`; a silent buffer stays silent.
void Normalize(Buffer& buffer, double peak);
// Short fades at both ends against clicks at the edges.
void FadeEdges(Buffer& buffer, double seconds);
// Gentle saturation (tanh), for the buzz.
void SoftClip(Buffer& buffer, double drive);

// 16-bit PCM mono WAV bytes of the buffer (samples clamped to [-1, 1]).
std::vector<uint8_t> EncodeWav(const Buffer& buffer);

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(int midiNote);

} // namespace cliptool
