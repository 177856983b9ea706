#pragma once
#include <memory>
#include <string>

namespace engine {

// What a backend keeps of a loaded clip (decoded samples, a mixer chunk).
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

// A sound loaded from a WAV file. Shared by the audio sources that play it; must not outlive
// the AudioDevice that loaded it.
class AudioClip {
public:
    AudioClip(std::string resourcePath, float lengthSeconds, std::unique_ptr<AudioClipData> data)
        : _path(std::move(resourcePath)), _length(lengthSeconds), _data(std::move(data)) {}

    const std::string& ResourcePath() const { return _path; }
    float Length() const { return _length; }
    AudioClipData* Data() const { return _data.get(); }

private:
    std::string _path;
    float _length;
    std::unique_ptr<AudioClipData> _data;
};

} // namespace engine
