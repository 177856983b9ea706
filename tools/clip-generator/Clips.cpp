/*
 * Builds each sound effect and the music loop from code. A recipe makes a silent buffer of fixed
 * length, adds tones and noise bursts on top of each other, shapes the sum where needed and ends
 * with Normalize, which alone decides the final peak. Amplitudes inside a recipe therefore only
 * set the balance between its layers. Noise seeds are constants, so a recipe gives the same
 * samples on each call. AllClips ties the recipes to their resource paths.
 */
#include "Clips.h"

#include <array>
#include <tuple>
#include <utility>

namespace cliptool {
namespace {

// Two tones an octave apart; the upper is louder but decays faster (6 ms against 10 ms), so the
// click darkens as it dies. The 4 ms of high-passed noise sharpen its start.
Buffer Click() {
    Buffer b = Buffer::OfSeconds(0.045);
    AddTone(b, {.Frequency = 2200, .Length = 0.045, .Amplitude = 0.6, .Attack = 0.0005, .Decay = 0.006, .Release = 0.01});
    AddTone(b, {.Frequency = 1100, .Length = 0.045, .Amplitude = 0.3, .Attack = 0.0005, .Decay = 0.01, .Release = 0.01});
    AddNoise(b, {.Length = 0.004, .Amplitude = 0.3, .CutoffHz = 3000, .Decay = 0.001, .Seed = 11, .HighPass = true});
    Normalize(b, 0.7);
    return b;
}

Buffer Toggle() {
    Buffer b = Buffer::OfSeconds(0.09);
    AddTone(b, {.Frequency = 1320, .Length = 0.04, .Amplitude = 0.5, .Attack = 0.001, .Decay = 0.012});
    // Starts 5 ms before the first tone ends, so there is no gap, and finishes at 0.035 + 0.055 =
    // 0.09 s, exactly the buffer's length.
    AddTone(b, {.Frequency = 1760, .Start = 0.035, .Length = 0.055, .Amplitude = 0.5, .Attack = 0.001, .Decay = 0.015});
    Normalize(b, 0.6);
    return b;
}

// The second tone stays at twice the frequency of the first through the whole glide, so the ear
// hears one sound with an overtone.
Buffer Popup() {
    Buffer b = Buffer::OfSeconds(0.16);
    AddTone(b, {.Frequency = 660, .GlideTo = 990, .Length = 0.16, .Amplitude = 0.5, .Attack = 0.004, .Decay = 0.05, .Release = 0.03});
    AddTone(b, {.Frequency = 1320, .GlideTo = 1980, .Length = 0.16, .Amplitude = 0.12, .Attack = 0.004, .Decay = 0.04, .Release = 0.03});
    Normalize(b, 0.5);
    return b;
}

// A tile set down on wood: a dull knock, a bright tick and a small bounce.
Buffer TilePlace() {
    Buffer b = Buffer::OfSeconds(0.12);
    // Each entry is start, loudness and noise seed: the knock at 0, then the bounce 26 ms later at
    // 35 percent. The bounce has its own seed so that its noise is not a copy of the first. Its
    // longest tone ends at 0.026 + 0.09 = 0.116 s, inside the 0.12 s buffer.
    for (const auto& [start, scale, seed] : std::array<std::tuple<double, double, uint32_t>, 2>{{{0.0, 1.0, 21u}, {0.026, 0.35, 22u}}}) {
        AddNoise(b, {.Start = start, .Length = 0.05, .Amplitude = 0.8 * scale, .CutoffHz = 2500, .Decay = 0.008, .Seed = seed});
        AddTone(b, {.Frequency = 480, .Start = start, .Length = 0.09, .Amplitude = 0.5 * scale, .Attack = 0.0005, .Decay = 0.018, .Release = 0.02});
        AddTone(b, {.Frequency = 1250, .Start = start, .Length = 0.04, .Amplitude = 0.3 * scale, .Attack = 0.0005, .Decay = 0.006});
    }
    FadeEdges(b, 0.002);
    Normalize(b, 0.7);
    return b;
}

// Two short low buzzes.
Buffer TileWrong() {
    Buffer b = Buffer::OfSeconds(0.38);
    for (double start : {0.0, 0.2}) {
        AddTone(b, {.Frequency = 110, .Start = start, .Length = 0.16, .Amplitude = 0.4, .Attack = 0.005, .Release = 0.04, .Wave = EWave::Square});
        // 6.5 Hz above the square wave, so the two beat against each other about six times a
        // second, which makes the buzz rough.
        AddTone(b, {.Frequency = 116.5, .Start = start, .Length = 0.16, .Amplitude = 0.3, .Attack = 0.005, .Release = 0.04, .Wave = EWave::Saw});
    }
    // Before Normalize, because the amount of saturation depends on the level: the layers add up
    // to at most 0.7 here, and scaling them first would change the timbre.
    SoftClip(b, 1.5);
    Normalize(b, 0.4);
    return b;
}

// A short rising fanfare in C major: a quick run up to the octave, then a bright held chord.
Buffer Win() {
    Buffer b = Buffer::OfSeconds(1.15);
    // One struck note: the fundamental with overtones at two and three times its frequency, which
    // are quieter and fade two and three times as fast, so that the note starts bright and
    // mellows.
    const auto bell = [&b](int note, double start, double length, double amplitude, double decay) {
        const double hz = NoteHz(note);
        AddTone(b, {.Frequency = hz, .Start = start, .Length = length, .Amplitude = amplitude, .Attack = 0.003, .Decay = decay, .Release = 0.08});
        AddTone(b, {.Frequency = 2 * hz, .Start = start, .Length = length, .Amplitude = amplitude * 0.22, .Attack = 0.003, .Decay = decay / 2, .Release = 0.08});
        AddTone(b, {.Frequency = 3 * hz, .Start = start, .Length = length, .Amplitude = amplitude * 0.08, .Attack = 0.003, .Decay = decay / 3, .Release = 0.08});
    };
    const std::array<int, 4> run = {67, 72, 76, 79};
    // The notes start 85 ms apart but last 0.3 s, so they ring into each other; the last, from
    // 0.255 s, is still sounding when the chord enters at 0.36 s.
    for (size_t i = 0; i < run.size(); ++i) bell(run[i], 0.085 * static_cast<double>(i), 0.3, 0.45, 0.12);
    // The top note is louder than the other three, so it carries the melody. The chord ends at
    // 0.36 + 0.78 = 1.14 s, just inside the buffer.
    for (const int note : {72, 76, 79, 84}) bell(note, 0.36, 0.78, note == 84 ? 0.5 : 0.22, 0.35);
    AddTone(b, {.Frequency = NoteHz(48), .Start = 0.36, .Length = 0.6, .Amplitude = 0.3, .Attack = 0.004, .Decay = 0.25, .Release = 0.1, .Wave = EWave::Triangle});
    AddNoise(b, {.Start = 0.36, .Length = 0.25, .Amplitude = 0.08, .CutoffHz = 7000, .Decay = 0.07, .Seed = 51, .HighPass = true});
    Normalize(b, 0.6);
    return b;
}

// A tile lifted out of the pool: a quick upward swish.
Buffer TileTake() {
    Buffer b = Buffer::OfSeconds(0.13);
    AddTone(b, {.Frequency = 520, .GlideTo = 1040, .Length = 0.11, .Amplitude = 0.35, .Attack = 0.01, .Decay = 0.05, .Release = 0.03});
    // The noise swells for 30 ms against 10 ms for the tone, which makes a swish instead of a hit.
    AddNoise(b, {.Length = 0.12, .Amplitude = 0.5, .CutoffHz = 2500, .Attack = 0.03, .Decay = 0.04, .Seed = 61, .HighPass = true});
    FadeEdges(b, 0.002);
    Normalize(b, 0.45);
    return b;
}

// The walker drops off the track: a falling whistle, then a soft thud far below.
Buffer Fall() {
    Buffer b = Buffer::OfSeconds(0.9);
    // The vibrato depth is a fraction of the current pitch: 1.5 percent is 18 Hz at 1200 Hz and
    // shrinks as the whistle falls.
    AddTone(b, {.Frequency = 1200, .GlideTo = 260, .Length = 0.6, .Amplitude = 0.35, .Attack = 0.02, .Release = 0.08,
                .VibratoHz = 7.0, .VibratoDepth = 0.015, .Wave = EWave::Triangle});
    // Tone and noise of the thud both start at 0.62 s, 20 ms after the whistle has ended.
    AddTone(b, {.Frequency = 110, .GlideTo = 55, .Start = 0.62, .Length = 0.25, .Amplitude = 0.6, .Attack = 0.002, .Decay = 0.07, .Release = 0.05});
    AddNoise(b, {.Start = 0.62, .Length = 0.2, .Amplitude = 0.5, .CutoffHz = 500, .Decay = 0.05, .Seed = 71});
    FadeEdges(b, 0.003);
    Normalize(b, 0.55);
    return b;
}

// A slow chromatic fall ending on a wavering note.
Buffer Lose() {
    Buffer b = Buffer::OfSeconds(1.05);
    const std::array<int, 3> notes = {67, 66, 65};
    // Notes start every 0.18 s and last 0.22 s, so the 0.04 s release of one lies under the start
    // of the next. The final note follows at 3 * 0.18 = 0.54 s.
    for (size_t i = 0; i < notes.size(); ++i)
        AddTone(b, {.Frequency = NoteHz(notes[i]), .Start = 0.18 * static_cast<double>(i), .Length = 0.22, .Amplitude = 0.5,
                    .Attack = 0.01, .Decay = 0.2, .Release = 0.04, .Wave = EWave::Triangle});
    AddTone(b, {.Frequency = NoteHz(64), .GlideTo = NoteHz(62), .Start = 0.54, .Length = 0.5, .Amplitude = 0.5, .Attack = 0.01,
                .Decay = 0.35, .Release = 0.12, .VibratoHz = 5.0, .VibratoDepth = 0.012, .Wave = EWave::Triangle});
    Normalize(b, 0.6);
    return b;
}

// A soft step on wood; two of them, a little apart in pitch, for the left and the right foot. Quiet:
// they come three times a second under the music.
Buffer Step(double pitch, uint32_t seed) {
    // Pitch scales the noise cutoff and both ends of the glide together: 0.88 gives 968 Hz and 132
    // to 79.2 Hz. The low peak set by Normalize keeps the step quiet.
    Buffer b = Buffer::OfSeconds(0.07);
    AddNoise(b, {.Length = 0.05, .Amplitude = 0.8, .CutoffHz = 1100 * pitch, .Attack = 0.002, .Decay = 0.01, .Seed = seed});
    AddTone(b, {.Frequency = 150 * pitch, .GlideTo = 90 * pitch, .Length = 0.06, .Amplitude = 0.5, .Attack = 0.002, .Decay = 0.015, .Release = 0.02});
    FadeEdges(b, 0.002);
    Normalize(b, 0.3);
    return b;
}

Buffer Footstep() { return Step(1.0, 31); }
Buffer Footstep2() { return Step(0.88, 32); }

// Four bars at 128 beats a minute (7.5 s) over C, Am, F, G: a marimba-like tune on top, a round
// bass, a quiet pad, a soft kick and hat. Every note wraps past the end to the start, so the loop
// has no seam.
Buffer MusicLoop() {
    // One beat is 0.46875 s, an eighth 0.234375 s and a bar 1.875 s. The four bars come to 165375
    // samples exactly, so rounding does not shift the loop point.
    constexpr double beat = 60.0 / 128.0;
    constexpr double eighth = beat / 2;
    constexpr double bar = 4 * beat;
    Buffer b = Buffer::OfSeconds(4 * bar);
    struct Chord {
        int Root;
        bool Minor;
    };
    const std::array<Chord, 4> chords = {{{60, false}, {57, true}, {53, false}, {55, false}}};
    // Eighth notes per bar; 0 holds the note before, -1 rests.
    const std::array<std::array<int, 8>, 4> tune = {{
        {76, 0, 79, 76, 84, 0, 79, 0},
        {81, 0, 79, 76, 72, 0, 76, -1},
        {77, 0, 81, 77, 84, 0, 81, 79},
        {79, 0, 74, 77, 79, 77, 74, 71},
    }};
    for (size_t c = 0; c < chords.size(); ++c) {
        const double barStart = bar * static_cast<double>(c);
        const int root = chords[c].Root;
        // The third is 3 semitones above the root in a minor chord and 4 in a major one: 57 minor
        // gives 57, 60, 64.
        const std::array<int, 3> triad = {root, root + (chords[c].Minor ? 3 : 4), root + 7};
        // Bass: the root two octaves down on beats 0 and 2, then the fifth above it half a beat
        // before the next bar (36, 36, 43 for root 60). In the last bar that note runs from 7.27
        // to 7.72 s, so its tail wraps into the first bar.
        for (const auto& [beatIndex, note] : std::array<std::pair<double, int>, 3>{{{0, root - 24}, {2, root - 24}, {3.5, root - 17}}})
            AddTone(b, {.Frequency = NoteHz(note), .Start = barStart + beat * beatIndex, .Length = 0.45, .Amplitude = 0.4,
                        .Attack = 0.005, .Decay = 0.22, .Release = 0.08, .Wave = EWave::Triangle, .Wrap = true});
        for (int note : triad)
            AddTone(b, {.Frequency = NoteHz(note), .Start = barStart, .Length = bar, .Amplitude = 0.035, .Attack = 0.1,
                        .Release = 0.3, .Wrap = true});
        for (int beatIndex = 0; beatIndex < 4; ++beatIndex) {
            const double start = barStart + beat * beatIndex;
            // The kick falls on beats 0 and 2; its quick slide from 130 to 45 Hz gives the thump.
            if (beatIndex % 2 == 0)
                AddTone(b, {.Frequency = 130, .GlideTo = 45, .Start = start, .Length = 0.12, .Amplitude = 0.35, .Attack = 0.001,
                            .Decay = 0.04, .Release = 0.03, .Wrap = true});
            // The hat sits halfway between beats. Noise does not wrap, but the last hat ends near
            // 7.3 s, before the loop does. Seeds run from 41 to 56, a different one for each of
            // the 16 hats.
            AddNoise(b, {.Start = start + eighth, .Length = 0.03, .Amplitude = 0.05, .CutoffHz = 6000, .Decay = 0.008,
                         .Seed = static_cast<uint32_t>(41 + 4 * c + beatIndex), .HighPass = true});
        }
        const auto& line = tune[c];
        for (size_t i = 0; i < line.size(); ++i) {
            // Holds and rests start nothing; a hold has already been counted into the note before
            // it.
            if (line[i] <= 0) continue;
            // Counts the eighths the note lasts. The count stops at the bar's end, so a 0 at the
            // start of a bar would be silence and not a hold across the bar line.
            size_t held = 1;
            while (i + held < line.size() && line[i + held] == 0) ++held;
            const double hz = NoteHz(line[i]);
            const double start = barStart + eighth * static_cast<double>(i);
            // The extra 0.05 s equals the release, so a note fades only once its full time is
            // over. A note held for two eighths lasts 0.51875 s.
            const double length = eighth * static_cast<double>(held) + 0.05;
            AddTone(b, {.Frequency = hz, .Start = start, .Length = length, .Amplitude = 0.22, .Attack = 0.003, .Decay = 0.16,
                        .Release = 0.05, .Wrap = true});
            // A very short tone two octaves up, the tap of the mallet.
            AddTone(b, {.Frequency = 4 * hz, .Start = start, .Length = 0.05, .Amplitude = 0.03, .Attack = 0.001, .Decay = 0.01,
                        .Wrap = true});
        }
    }
    // No FadeEdges here: it would put a dip at the seam.
    Normalize(b, 0.6);
    return b;
}

} // namespace

// Built on the first call and kept for the program's life, so the reference stays valid. Make
// synthesises the clip anew each time it is called.
const std::vector<ClipRecipe>& AllClips() {
    static const std::vector<ClipRecipe> clips = {
        {"Sound/Ui/click", Click},        {"Sound/Ui/toggle", Toggle},       {"Sound/Ui/popup", Popup},
        {"Sound/Fx/tile_place", TilePlace}, {"Sound/Fx/tile_wrong", TileWrong}, {"Sound/Fx/win", Win},
        {"Sound/Fx/lose", Lose},          {"Sound/Fx/footstep", Footstep},   {"Sound/Fx/footstep2", Footstep2},
        {"Sound/Fx/tile_take", TileTake}, {"Sound/Fx/fall", Fall},          {"Sound/Fx/music_loop", MusicLoop},
    };
    return clips;
}

} // namespace cliptool
