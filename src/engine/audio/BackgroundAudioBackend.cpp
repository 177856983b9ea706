/*
 * Puts one set of voice ids in front of two backends, a silent one that is there from the start
 * and a device opened on a worker thread. The worker leaves its result under a mutex and raises a
 * flag; the main thread picks it up in Adopt, which Update, Play and WaitForDevice call. From then
 * on each voice records which backend runs it, and calls are routed by that record. Closing hands
 * the device to a second thread, which first waits for an open still in progress.
 */
#include "engine/audio/BackgroundAudioBackend.h"

#include "engine/core/Log.h"

#include <exception>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

// A clip loaded here: its file, whose samples the device loads the first time it plays it.
class DeferredClipData final : public AudioClipData {
public:
    explicit DeferredClipData(std::string filePath) : FilePath(std::move(filePath)) {}
    std::string FilePath;
};

} // namespace

BackgroundAudioBackend::BackgroundAudioBackend(Opener open, int framesBeforeOpen)
    : _open(std::move(open)), _framesBeforeOpen(framesBeforeOpen) {
    if (!_open) throw std::invalid_argument("BackgroundAudioBackend needs an opener");
    if (_framesBeforeOpen <= 0) StartWorker();
}

void BackgroundAudioBackend::StartWorker() {
    // _open is emptied once a worker starts, so further calls do nothing.
    if (!_open || _closing) return;
    _worker = std::thread([this, open = std::move(_open)] {
        std::unique_ptr<IAudioBackend> opened;
        std::string error;
        try {
            // Exceptions are turned into text here because one that left the thread function would
            // terminate the program. A null result counts as a failure too.
            opened = open();
            if (!opened) error = "no audio backend";
        } catch (const std::exception& e) {
            error = e.what();
        }
        {
            std::lock_guard lock(_resultMutex);
            _opened = std::move(opened);
            _error = std::move(error);
        }
        // Raised only after the result is stored, so a main thread that sees it set finds _opened
        // and _error complete.
        _workerDone = true;
    });
    _open = nullptr;
}

BackgroundAudioBackend::~BackgroundAudioBackend() {
    if (_worker.joinable()) _worker.join();
    // Voices and samples on the device go before the device.
    _voices.clear();
    _deviceClips.clear();
    _device.reset();
    std::lock_guard lock(_resultMutex);
    _opened.reset();
}

std::string_view BackgroundAudioBackend::Name() const { return _name; }

void BackgroundAudioBackend::WaitForDevice() {
    StartWorker();
    // The join guarantees that _workerDone is set, so Adopt does not return early for want of a
    // result.
    if (_worker.joinable()) _worker.join();
    Adopt();
}

void BackgroundAudioBackend::BeginClose() {
    if (_closing) return;
    _closing = true;
    // Voices must stop while _device is still set, since Target dereferences it for those on the
    // device.
    for (auto& [id, voice] : _voices) Target(voice).Stop(voice.Inner);
    _voices.clear();
    // The samples go while the device is still open, here; the clips play silently from now on.
    _deviceClips.clear();
    std::unique_ptr<IAudioBackend> device = std::move(_device);
    std::thread opening = std::move(_worker);
    // The new thread takes over the old worker and joins it, so a device that finishes opening
    // after this point lands in _opened and is destroyed below. The main thread does not block,
    // and _worker remains the single thread the destructor has to join.
    _worker = std::thread([this, opening = std::move(opening), device = std::move(device)]() mutable {
        if (opening.joinable()) opening.join();
        device.reset();
        std::lock_guard lock(_resultMutex);
        _opened.reset();
    });
}

void BackgroundAudioBackend::Adopt() {
    if (_closing || _adopted || !_workerDone) return;
    if (_worker.joinable()) _worker.join();
    _adopted = true;
    std::string error;
    {
        std::lock_guard lock(_resultMutex);
        _device = std::move(_opened);
        error = _error;
    }
    if (!_device) {
        _name = "null";
        Log::Warning(fmt::format("No audio, playing silently: {}", error));
        return;
    }
    _name = std::string(_device->Name());
    // A suspension requested while the device was opening reached only the silent backend, so it
    // is repeated here.
    _device->SetDeviceSuspended(_suspended);
    // Looping voices carry on on the device; one-shots end silently where they started.
    for (auto& [id, voice] : _voices) {
        if (voice.OnDevice || !voice.Loop || !_silent->IsPlaying(voice.Inner)) continue;
        const AudioClip* clip = voice.Clip ? DeviceClip(*voice.Clip) : nullptr;
        if (!clip) continue;
        const VoiceId inner = _device->Play(*clip, voice.Volume, true);
        if (inner == 0) continue;
        // The silent voice stops only once the device has accepted the loop. If the samples fail
        // to load or Play answers 0, the voice stays on the silent backend and its id remains
        // valid.
        _silent->Stop(voice.Inner);
        voice.OnDevice = true;
        voice.Inner = inner;
        if (voice.Paused) _device->SetPaused(inner, true);
    }
}

std::unique_ptr<AudioClip> BackgroundAudioBackend::LoadClip(const std::string& filePath, const std::string& resourcePath) {
    // Checks the file and reads its length (throws as every backend does for a bad file).
    const float length = ReadWavLength(filePath);
    return std::make_unique<AudioClip>(resourcePath, length, std::make_unique<DeferredClipData>(filePath));
}

const AudioClip* BackgroundAudioBackend::DeviceClip(const AudioClip& clip) {
    auto* data = dynamic_cast<DeferredClipData*>(clip.Data());
    if (!data || !_device) return nullptr;
    // The entry is made before loading, so a file that fails leaves a null behind and later plays
    // neither retry nor log again.
    auto [it, added] = _deviceClips.try_emplace(data->FilePath);
    if (added) {
        try {
            it->second = _device->LoadClip(data->FilePath, clip.ResourcePath());
        } catch (const std::exception& e) {
            Log::Error(e.what()); // once: the empty entry stays
        }
    }
    return it->second.get();
}

VoiceId BackgroundAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!dynamic_cast<DeferredClipData*>(clip.Data())) throw std::invalid_argument("audio clip was not loaded by this backend");
    // Adopting here lets a clip played between two updates use a device that has just become
    // ready.
    Adopt();
    Voice voice{.Clip = &clip, .Volume = volume, .Loop = loop};
    if (const AudioClip* onDevice = DeviceClip(clip)) {
        voice.OnDevice = true;
        // A 0 from the device is passed on to the caller; the silent backend is used only when the
        // clip has no samples on the device.
        voice.Inner = _device->Play(*onDevice, volume, loop);
    } else {
        voice.Inner = _silent->Play(clip, volume, loop);
    }
    if (voice.Inner == 0) return 0;
    // Callers get an id of this class's own because the inner one changes when a loop moves to the
    // device, and the two backends could hand out equal numbers.
    const VoiceId id = _next++;
    _voices.emplace(id, voice);
    return id;
}

void BackgroundAudioBackend::Stop(VoiceId voice) {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Target(it->second).Stop(it->second.Inner);
    _voices.erase(it);
}

void BackgroundAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.Paused = paused;
    Target(it->second).SetPaused(it->second.Inner, paused);
}

void BackgroundAudioBackend::SetVolume(VoiceId voice, float volume) {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.Volume = volume;
    Target(it->second).SetVolume(it->second.Inner, volume);
}

bool BackgroundAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() && Target(it->second).IsPlaying(it->second.Inner);
}

void BackgroundAudioBackend::SetDeviceSuspended(bool suspended) {
    _suspended = suspended;
    _silent->SetDeviceSuspended(suspended);
    if (_device) _device->SetDeviceSuspended(suspended);
}

void BackgroundAudioBackend::Update(double deltaSeconds) {
    // The count is tested before it drops: with 1, the first update sees 1 and leaves 0, and the
    // second sees 0 and starts the worker. Once _open is empty the counter is no longer touched.
    if (_open && _framesBeforeOpen-- <= 0) StartWorker();
    Adopt();
    _silent->Update(deltaSeconds);
    if (_device) _device->Update(deltaSeconds);
    // Runs after both backends have advanced, so voices that ended in this step lose their ids at
    // once; later calls with such an id find nothing and are ignored.
    std::erase_if(_voices, [this](const auto& entry) { return !Target(entry.second).IsPlaying(entry.second.Inner); });
}

} // namespace engine
