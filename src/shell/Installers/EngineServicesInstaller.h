#pragma once
#include "engine/di/IInstaller.h"

namespace engine {
class Application;
class AudioDevice;
class PersistentDataPath;
class PreferenceStore;
} // namespace engine
namespace engine::physics {
class PhysicsWorld;
}
namespace ECS::Game::Views {
class IGameViewFactory;
}
namespace Utils::SeparateThreadExecutor {
class FrameRoutineRunner;
}

namespace Runtime::Installers {

// The engine's services the composition root owns and hands to the project context, all
// borrowed (they outlive every context).
struct EngineServices {
    engine::Application& Application;
    engine::PersistentDataPath& DataPath;
    engine::PreferenceStore& Preferences;
    engine::AudioDevice& Audio;
    ::Utils::SeparateThreadExecutor::FrameRoutineRunner& Routines;
    engine::physics::PhysicsWorld& Physics;
    ECS::Game::Views::IGameViewFactory& ViewFactory;
};

// Binds the engine's services as instances: the application and those it owns (time, input,
// random, scheduler, tweens, scenes), the data directory, the preference store, the audio
// device, the frame routine runner, the physics world and the game's view factory.
class EngineServicesInstaller final : public engine::di::IInstaller {
public:
    explicit EngineServicesInstaller(EngineServices services) : _services(services) {}
    void InstallBindings(engine::di::Container& container) override;

private:
    EngineServices _services;
};

} // namespace Runtime::Installers
