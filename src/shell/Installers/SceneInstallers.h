#pragma once
#include "engine/di/IInstaller.h"

namespace engine {
class Camera;
}

namespace Runtime::Installers {

// The splash scene: its window and its initializer (which starts the game).
class SplashInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The splash scene's canvas and the splash view under it.
class SplashUiPrefabInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The menu scene: its initializer.
class MenuInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The menu scene's canvas (bound, made at start).
class MenuUiPrefabInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The game scene: the HUD window and the game initializer.
class GameInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The game scene's canvas and its views. The scene's camera (borrowed; null when the scene has
// none) is bound as the game camera.
class GameUiPrefabInstaller final : public engine::di::IInstaller {
public:
    explicit GameUiPrefabInstaller(engine::Camera* gameCamera = nullptr) : _gameCamera(gameCamera) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Camera* _gameCamera;
};

} // namespace Runtime::Installers
