#include "Clips.h"

#include <array>

namespace cliptool {
namespace {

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
    AddTone(b, {.Frequency = 1760, .Start = 0.035, .Length = 0.055, .Amplitude = 0.5, .Attack = 0.001, .Decay = 0.015});
    Normalize(b, 0.6);
    return b;
}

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
    for (const auto& [start, scale, seed] : std::array<std::tuple<double, double, uint32_t>, 2>{{{0.0, 1.0, 21u}, {0.026, 0.35, 22u}}}) {
        AddNoise(b, {.Start = start, .Length = 0.05, .Amplitude = 0.8 * scale, .CutoffHz = 2500, .Decay = 0.008, .Seed = seed});
        AddTone(b, {.Frequency = 480, .Start = start, .Length = 0.09, .Amplitude = 0.5 * scale, .Attack = 0.0005, .Decay = 0.018, .Release = 0.02});
        AddTone(b, {.Frequency = 1250, .Start = start, .Length = 0.04, .Amplitude = 0.3 * scale, .Attack = 0.0005, .Decay = 0.006});
    }
    FadeEdges(b, 0.002);
    Normalize(b, 0.85);
    return b;
}

// Two short low buzzes.
Buffer TileWrong() {
    Buffer b = Buffer::OfSeconds(0.38);
    for (double start : {0.0, 0.2}) {
        AddTone(b, {.Frequency = 110, .Start = start, .Length = 0.16, .Amplitude = 0.4, .Attack = 0.005, .Release = 0.04, .Wave = EWave::Square});
        AddTone(b, {.Frequency = 116.5, .Start = start, .Length = 0.16, .Amplitude = 0.3, .Attack = 0.005, .Release = 0.04, .Wave = EWave::Saw});
    }
    SoftClip(b, 1.5);
    Normalize(b, 0.55);
    return b;
}

// A bell-like rising arpeggio in C major.
Buffer Win() {
    Buffer b = Buffer::OfSeconds(1.3);
    const std::array<int, 4> notes = {72, 76, 79, 84};
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        const double start = 0.11 * static_cast<double>(i);
        const double length = last ? 0.95 : 0.5;
        const double decay = last ? 0.4 : 0.25;
        const double hz = NoteHz(notes[i]);
        AddTone(b, {.Frequency = hz, .Start = start, .Length = length, .Amplitude = 0.5, .Attack = 0.003, .Decay = decay, .Release = 0.08});
        AddTone(b, {.Frequency = 2 * hz, .Start = start, .Length = length, .Amplitude = 0.12, .Attack = 0.003, .Decay = decay / 2, .Release = 0.08});
        AddTone(b, {.Frequency = 3 * hz, .Start = start, .Length = length, .Amplitude = 0.05, .Attack = 0.003, .Decay = decay / 3, .Release = 0.08});
    }
    AddTone(b, {.Frequency = NoteHz(91), .Start = 0.45, .Length = 0.4, .Amplitude = 0.08, .Attack = 0.002, .Decay = 0.12, .Release = 0.05});
    Normalize(b, 0.8);
    return b;
}

// A slow chromatic fall ending on a wavering note.
Buffer Lose() {
    Buffer b = Buffer::OfSeconds(1.05);
    const std::array<int, 3> notes = {67, 66, 65};
    for (size_t i = 0; i < notes.size(); ++i)
        AddTone(b, {.Frequency = NoteHz(notes[i]), .Start = 0.18 * static_cast<double>(i), .Length = 0.22, .Amplitude = 0.5,
                    .Attack = 0.01, .Decay = 0.2, .Release = 0.04, .Wave = EWave::Triangle});
    AddTone(b, {.Frequency = NoteHz(64), .GlideTo = NoteHz(62), .Start = 0.54, .Length = 0.5, .Amplitude = 0.5, .Attack = 0.01,
                .Decay = 0.35, .Release = 0.12, .VibratoHz = 5.0, .VibratoDepth = 0.012, .Wave = EWave::Triangle});
    Normalize(b, 0.7);
    return b;
}

Buffer Footstep() {
    Buffer b = Buffer::OfSeconds(0.08);
    AddNoise(b, {.Length = 0.06, .Amplitude = 0.8, .CutoffHz = 900, .Attack = 0.002, .Decay = 0.012, .Seed = 31});
    AddTone(b, {.Frequency = 95, .GlideTo = 70, .Length = 0.08, .Amplitude = 0.6, .Attack = 0.002, .Decay = 0.02, .Release = 0.02});
    Normalize(b, 0.6);
    return b;
}

// Four bars at 160 beats a minute (6 s): C, Am, F, G with bass, pad, arpeggio and a soft hat.
// Every note wraps past the end to the start, so the loop has no seam.
Buffer MusicLoop() {
    constexpr double beat = 60.0 / 160.0;
    constexpr double bar = 4 * beat;
    Buffer b = Buffer::OfSeconds(4 * bar);
    struct Chord {
        int Root;
        bool Minor;
    };
    const std::array<Chord, 4> chords = {{{60, false}, {57, true}, {53, false}, {55, false}}};
    for (size_t c = 0; c < chords.size(); ++c) {
        const double barStart = bar * static_cast<double>(c);
        const int root = chords[c].Root;
        const std::array<int, 3> triad = {root, root + (chords[c].Minor ? 3 : 4), root + 7};
        for (int beatIndex : {0, 2})
            AddTone(b, {.Frequency = NoteHz(root - 24), .Start = barStart + beat * beatIndex, .Length = 0.6, .Amplitude = 0.45,
                        .Attack = 0.005, .Decay = 0.25, .Release = 0.1, .Wave = EWave::Triangle, .Wrap = true});
        for (int note : triad)
            AddTone(b, {.Frequency = NoteHz(note), .Start = barStart, .Length = bar, .Amplitude = 0.06, .Attack = 0.08,
                        .Release = 0.3, .Wrap = true});
        const std::array<int, 8> arp = {triad[0] + 12, triad[1] + 12, triad[2] + 12, triad[0] + 24,
                                        triad[2] + 12, triad[1] + 12, triad[2] + 12, triad[1] + 12};
        for (size_t i = 0; i < arp.size(); ++i) {
            const double start = barStart + beat / 2 * static_cast<double>(i);
            AddTone(b, {.Frequency = NoteHz(arp[i]), .Start = start, .Length = 0.3, .Amplitude = 0.12, .Attack = 0.003,
                        .Decay = 0.12, .Release = 0.05, .Wrap = true});
            if (i % 2 == 1)
                AddNoise(b, {.Start = start, .Length = 0.03, .Amplitude = 0.05, .CutoffHz = 6000, .Decay = 0.008,
                             .Seed = static_cast<uint32_t>(41 + 8 * c + i), .HighPass = true});
        }
    }
    Normalize(b, 0.6);
    return b;
}

} // namespace

const std::vector<ClipRecipe>& AllClips() {
    static const std::vector<ClipRecipe> clips = {
        {"Sound/Ui/click", Click},        {"Sound/Ui/toggle", Toggle},       {"Sound/Ui/popup", Popup},
        {"Sound/Fx/tile_place", TilePlace}, {"Sound/Fx/tile_wrong", TileWrong}, {"Sound/Fx/win", Win},
        {"Sound/Fx/lose", Lose},          {"Sound/Fx/footstep", Footstep},   {"Sound/Fx/music_loop", MusicLoop},
    };
    return clips;
}

} // namespace cliptool
