#pragma once
#include "engine/core/Transform.h"
#include "engine/di/IInstaller.h"
#include "game/config/ConfigAssets.h"
#include "quilvo/Signals/EWindowLayer.h"

namespace Runtime::Installers {

// The project context's services: the signal bus, the progress service, the background
// executors, the scene loading manager, the preference manager, the audio initializer, the
// settings storage and the black-screen window, in this order. The container must already
// resolve engine::Application, engine::PreferenceStore, engine::PersistentDataPath and
// Services::Storage::FrameRoutineRunner.
class ProjectInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// Declares the game's signals: SignalMakeHudButtonsVisible, SignalBlackScreen,
// SignalQuestionChoice, SignalOpenUi, SignalBindProperties.
class SignalInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The three configuration assets (borrowed; they outlive the project context), each through
// the substitution registry.
class ProjectPrefabsInstaller final : public engine::di::IInstaller {
public:
    explicit ProjectPrefabsInstaller(DataBase::General::GameCFG::ConfigAssets& assets) : _assets(assets) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    DataBase::General::GameCFG::ConfigAssets& _assets;
};

// The project canvas (kept across scenes) and the black-screen view under it.
class ProjectUiPrefabInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

// The window framework of one layer: its signals, windows controller, window state and
// selectable mapper.
class QuilvoInstaller final : public engine::di::IInstaller {
public:
    explicit QuilvoInstaller(Quilvo::Signals::EWindowLayer layer) : _layer(layer) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    Quilvo::Signals::EWindowLayer _layer;
};

} // namespace Runtime::Installers
