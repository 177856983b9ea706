/*
 * Plays clips through Web Audio, with the C++ class as a thin layer over JavaScript functions that
 * share one state object on Module. LoadClip copies decoded samples into a page-side buffer and
 * keeps its index in the clip; Play pairs that index with a new voice id, and the other calls find
 * the voice by that id. A voice leaves the map when it is stopped or its source ends, after which
 * calls with its id do nothing. The constructor has to open the page state before any of this
 * works.
 */
#include "engine/platform/html5/browser/WebAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/html5/WavFile.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

// The page side: Module.pippathAudio holds the context, the clips' buffers and the voices.
// Voice ids are numbers below 2^53, exact in JavaScript.
EM_JS(int, pippath_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const audio = Module.pippathAudio = { ctx: new Context(), clips: [], voices: new Map(), held: false };
    const unlock = () => {
        if (audio.ctx.state === "running") {
            // The gesture that resumes the context leaves the listeners in place; the first later
            // one that finds it running removes them.
            for (const type of ["touchend", "mouseup", "keydown", "pointerup"]) document.removeEventListener(type, unlock, true);
        } else if (!audio.held) {
            // A refused resume is ignored, since the next gesture tries again.
            audio.ctx.resume().catch(() => {});
        }
    };
    for (const type of ["touchend", "mouseup", "keydown", "pointerup"]) document.addEventListener(type, unlock, true);
    audio.unlock = unlock;
    audio.start = (id, offset) => {
        const voice = audio.voices.get(id);
        const source = audio.ctx.createBufferSource();
        source.buffer = audio.clips[voice.clip];
        source.loop = voice.loop;
        source.connect(voice.gain);
        source.onended = () => { if (voice.source === source) audio.voices.delete(id); };
        voice.source = source;
        voice.startedAt = audio.ctx.currentTime - offset;
        source.start(0, offset);
    };
    return 1;
});

// Clearing the state object lets clips that outlive the backend see that there is nothing left to
// release.
EM_JS(void, pippath_audio_close, (), {
    const audio = Module.pippathAudio;
    if (!audio) return;
    for (const type of ["touchend", "mouseup", "keydown", "pointerup"]) document.removeEventListener(type, audio.unlock, true);
    audio.ctx.close().catch(() => {});
    Module.pippathAudio = null;
});

// Expects the channels one after another: with 2 channels of 100 frames, channel 1 is floats 100
// to 199. The shift by 2 turns a byte address into a float index. The samples are copied, so the
// caller may free them afterwards. Web Audio refuses empty buffers, hence at least one frame.
// Slots emptied by a release are reused before the list grows.
EM_JS(int, pippath_audio_clip, (int channels, int frames, int rate, const float* samples), {
    const audio = Module.pippathAudio;
    const buffer = audio.ctx.createBuffer(channels, Math.max(frames, 1), rate);
    for (let c = 0; c < channels; ++c)
        buffer.copyToChannel(HEAPF32.subarray((samples >> 2) + c * frames, (samples >> 2) + (c + 1) * frames), c);
    let index = audio.clips.indexOf(null);
    if (index < 0) index = audio.clips.push(null) - 1;
    audio.clips[index] = buffer;
    return index;
});

EM_JS(void, pippath_audio_release, (int clip), {
    if (Module.pippathAudio) Module.pippathAudio.clips[clip] = null;
});

// The gain node belongs to the voice, not to the source, so the volume survives the change of
// source that a pause and resume brings.
EM_JS(void, pippath_audio_play, (double id, int clip, float volume, int loop), {
    const audio = Module.pippathAudio;
    const gain = audio.ctx.createGain();
    gain.gain.value = volume;
    gain.connect(audio.ctx.destination);
    audio.voices.set(id, { clip: clip, gain: gain, loop: loop !== 0, source: null, startedAt: 0, pausedAt: -1 });
    audio.start(id, 0);
});

// A paused voice has no source, so only its map entry and gain go.
EM_JS(void, pippath_audio_stop, (double id), {
    const audio = Module.pippathAudio;
    const voice = audio.voices.get(id);
    if (!voice) return;
    audio.voices.delete(id);
    if (voice.source) { voice.source.onended = null; voice.source.stop(); }
    voice.gain.disconnect();
});

// A buffer source cannot pause: it is stopped and a new one starts where it left off.
EM_JS(void, pippath_audio_pause, (double id, int paused), {
    const audio = Module.pippathAudio;
    const voice = audio.voices.get(id);
    if (!voice) return;
    const length = audio.clips[voice.clip].duration;
    if (paused && voice.pausedAt < 0) {
        // Because startedAt already has the start offset taken off, this is the position in the
        // clip even after earlier pauses. A 2 s loop started at 10 and paused at 15 has run 5 s,
        // so it is at 5 % 2 = 1; without looping the position stops at the clip's length.
        let at = audio.ctx.currentTime - voice.startedAt;
        at = voice.loop && length > 0 ? at % length : Math.min(at, length);
        voice.pausedAt = at;
        const source = voice.source;
        // Detached before the stop, so that the end of this source does not count as the end of
        // the voice.
        voice.source = null;
        source.onended = null;
        source.stop();
    } else if (!paused && voice.pausedAt >= 0) {
        const at = voice.pausedAt;
        // A negative value marks a voice that is not paused, which makes repeated pause or resume
        // calls harmless.
        voice.pausedAt = -1;
        audio.start(id, at);
    }
});

EM_JS(void, pippath_audio_volume, (double id, float volume), {
    const voice = Module.pippathAudio.voices.get(id);
    if (voice) voice.gain.gain.value = volume;
});

// A paused voice stays in the map and so still counts as playing.
EM_JS(int, pippath_audio_playing, (double id), {
    return Module.pippathAudio.voices.has(id) ? 1 : 0;
});

// The held flag keeps a tap from resuming the context while the device is suspended.
EM_JS(void, pippath_audio_hold, (int held), {
    const audio = Module.pippathAudio;
    audio.held = held !== 0;
    // Resuming outside a user gesture only works once the page has had one; otherwise the
    // first tap resumes it.
    (audio.held ? audio.ctx.suspend() : audio.ctx.resume()).catch(() => {});
});

// Ties a page-side buffer slot to the clip's lifetime: destroying the clip empties the slot.
class WebClipData final : public AudioClipData {
public:
    explicit WebClipData(int index) : Index(index) {}
    ~WebClipData() override { pippath_audio_release(Index); }
    const int Index;
};

double Id(VoiceId voice) { return static_cast<double>(voice); }

} // namespace

WebAudioBackend::WebAudioBackend() {
    if (!pippath_audio_open()) throw std::runtime_error("This browser has no Web Audio");
}

WebAudioBackend::~WebAudioBackend() { pippath_audio_close(); }

std::unique_ptr<AudioClip> WebAudioBackend::LoadClip(const std::string& filePath, const std::string& resourcePath) {
    const WavData wav = ReadWavFile(filePath);
    const int frames = static_cast<int>(wav.FrameCount());
    // One block, channel after channel, as pippath_audio_clip expects it.
    std::vector<float> planar;
    planar.reserve(wav.Channels.size() * wav.FrameCount());
    for (const auto& channel : wav.Channels) planar.insert(planar.end(), channel.begin(), channel.end());
    const int index = pippath_audio_clip(static_cast<int>(wav.Channels.size()), frames, wav.SampleRate, planar.data());
    return std::make_unique<AudioClip>(resourcePath, wav.LengthSeconds(), std::make_unique<WebClipData>(index));
}

VoiceId WebAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // The index means something only in this backend's clip list, so clips with other data are
    // refused.
    const auto* data = dynamic_cast<const WebClipData*>(clip.Data());
    if (!data) throw std::invalid_argument("audio clip was not loaded by this backend");
    // Ids only count up, so the id of an ended voice cannot reach a newer one.
    const VoiceId id = _next++;
    pippath_audio_play(Id(id), data->Index, std::clamp(volume, 0.0f, 1.0f), loop ? 1 : 0);
    return id;
}

void WebAudioBackend::Stop(VoiceId voice) { pippath_audio_stop(Id(voice)); }

void WebAudioBackend::SetPaused(VoiceId voice, bool paused) { pippath_audio_pause(Id(voice), paused ? 1 : 0); }

void WebAudioBackend::SetVolume(VoiceId voice, float volume) { pippath_audio_volume(Id(voice), std::clamp(volume, 0.0f, 1.0f)); }

bool WebAudioBackend::IsPlaying(VoiceId voice) const { return pippath_audio_playing(Id(voice)) != 0; }

void WebAudioBackend::SetDeviceSuspended(bool suspended) { pippath_audio_hold(suspended ? 1 : 0); }

// A failed construction leaves no page state behind, so the null backend can simply take its
// place.
std::unique_ptr<IAudioBackend> CreateBrowserAudioBackend() {
    try {
        return std::make_unique<WebAudioBackend>();
    } catch (const std::exception& e) {
        Log::Warning(fmt::format("{}; playing without sound", e.what()));
        return std::make_unique<NullAudioBackend>();
    }
}

} // namespace engine
