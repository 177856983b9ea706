#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/di/IInstaller.h"

namespace engine {
class GameObject;
class Input;
} // namespace engine

namespace Screens::Common {

// Keeps its object's rectangle (a full-screen view root) on the safe part of the screen: inside
// the notch, status bar and home indicator bands the platform reports (Input::SafeArea), so the
// controls and read-outs laid out in it stay clear of them. Children listed in `Bleed` (a
// backdrop, a dimmer) still cover the whole screen. Without injection, or with no insets, the
// rectangle is the whole screen.
class SafeAreaFitter final : public engine::Behaviour, public engine::di::IInjectable {
public:
    std::vector<engine::GameObject*> Bleed;

    void InjectFrom(engine::di::Container& container) override;
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

private:
    const engine::Input* _input = nullptr;
};

} // namespace Screens::Common
