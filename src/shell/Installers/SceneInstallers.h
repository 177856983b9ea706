#pragma once
#include "engine/di/IInstaller.h"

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

// The game scene: the HUD window and the game initializer.
class GameInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The game scene's canvas and its views (the touch pad).
class GameUiPrefabInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Runtime::Installers
