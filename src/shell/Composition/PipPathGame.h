#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/di/Context.h"
#include "engine/platform/Application.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/storage/PersistentDataPath.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "game/config/ConfigAssets.h"
#include "services/Storage/FrameRoutineRunner.h"

namespace Runtime::Composition {

struct PipPathGameDesc {
    // Where the progress and preference files live; empty: the platform's default directory.
    std::string DataDirectory;
    std::optional<uint32_t> Seed;
    std::filesystem::path AssetsDirectory = PIPPATH_ASSETS_DIR;
};

// The composition root: the application with its platform, the engine services the game is
// handed (data directory, preference store, audio device, configuration assets), the project
// context and the scene builders. Construction starts the project context and requests the
// splash scene, whose context then starts by itself and sends the game into "Level_0".
//
// A malformed asset stops construction with the loader's error. Destruction ends the scene
// contexts, then the project context, then the application.
class PipPathGame {
public:
    static constexpr const char* SplashScene = "SplashScene";

    PipPathGame(std::unique_ptr<engine::IPlatform> platform, PipPathGameDesc desc = {});
    ~PipPathGame();
    PipPathGame(const PipPathGame&) = delete;
    PipPathGame& operator=(const PipPathGame&) = delete;

    engine::Application& App() { return *_application; }
    engine::di::Context& ProjectContext() { return *_projectContext; }
    engine::di::Container& ProjectContainer() { return _projectContext->GetContainer(); }
    const engine::PersistentDataPath& DataPath() const { return _dataPath; }

private:
    void RegisterScenes();

    std::unique_ptr<engine::Application> _application;
    engine::PersistentDataPath _dataPath;
    std::unique_ptr<engine::PreferenceStore> _preferences;
    std::unique_ptr<engine::AudioDevice> _audio;
    DataBase::General::GameCFG::ConfigAssets _assets;
    std::unique_ptr<::Utils::SeparateThreadExecutor::FrameRoutineRunner> _routines;
    std::unique_ptr<engine::di::Context> _projectContext;
    int _tickHandler = 0;
    int _audioHandler = 0;
    int _routineHandler = 0;
};

} // namespace Runtime::Composition
