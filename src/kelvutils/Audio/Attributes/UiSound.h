#pragma once
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace KelvUtils::KelvAudio::Attributes {

// One declared interface sound: a click of `Control` plays the interface clip named `Clip`
// ("Sound/Ui/<Clip>"). `Control` must be a selectable control (a button, a toggle, ...); a null
// or any other component fails the audio set-up.
struct UiSound {
    engine::Component* Control = nullptr;
    std::string Clip;
};

// A view that declares interface sounds. Bind it (by this interface) in the context that binds
// the audio service; its sounds are attached once, when that context starts.
class IKelvUiSoundPlayable {
public:
    virtual ~IKelvUiSoundPlayable() = default;
    // In declaration order; the controls must exist when the context starts.
    virtual std::vector<UiSound> UiSounds() = 0;
};

} // namespace KelvUtils::KelvAudio::Attributes
