#pragma once
// A stand-in for the interface toolkit: a clickable control component and the hook that knows it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kelvutils/Audio/Attributes/UiSound.h"
#include "kelvutils/Audio/IKelvAudio.h"
#include "kelvutils/Audio/IUiClickHook.h"

namespace audiotest {

class FakeButton final : public engine::Component {
public:
    void Click() {
        auto listeners = _listeners;
        for (auto& [id, listener] : listeners) listener();
    }
    int Add(std::function<void()> listener) {
        _listeners.emplace(_next, std::move(listener));
        return _next++;
    }
    void Remove(int id) { _listeners.erase(id); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

private:
    std::map<int, std::function<void()>> _listeners;
    int _next = 1;
};

// Not a selectable control.
class FakeLabel final : public engine::Component {};

class FakeClickHook final : public KelvUtils::KelvAudio::IUiClickHook {
public:
    int Live = 0;
    engine::rx::DisposablePtr SubscribeClick(engine::Component& control, std::function<void()> onClick) override {
        auto* button = dynamic_cast<FakeButton*>(&control);
        if (!button) return nullptr;
        const int id = button->Add(std::move(onClick));
        ++Live;
        return engine::rx::Disposable::Create([this, ref = engine::Ref<FakeButton>(button), id] {
            --Live;
            if (ref) ref->Remove(id);
        });
    }
};

class RecordingAudio final : public KelvUtils::KelvAudio::IKelvAudio {
public:
    std::vector<std::string> UiPlayed;
    void PlayMusic(std::shared_ptr<engine::AudioClip>) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void UnpauseMusic() override {}
    void PlayFx(std::string_view) override {}
    void PlayUi(std::string_view clip) override { UiPlayed.emplace_back(clip); }
    void SetMusicVolume(float) override {}
    void SetFxAndUiVolume(float) override {}
};

// A view with its declared sounds given by the test.
class MenuView final : public KelvUtils::KelvAudio::Attributes::IKelvUiSoundPlayable {
public:
    std::vector<KelvUtils::KelvAudio::Attributes::UiSound> Sounds;
    std::vector<KelvUtils::KelvAudio::Attributes::UiSound> UiSounds() override { return Sounds; }
};

} // namespace audiotest
