/*
 * Publishes objects that already exist, so code that resolves them by type gets the composition
 * root's own instances. The container creates none of them: each binding refers to an instance
 * taken from EngineServices or reached through its application, and that instance must outlive the
 * container.
 */
#include "shell/Installers/EngineServicesInstaller.h"

#include "engine/audio/AudioDevice.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/storage/PersistentDataPath.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "game/views/IGameViewFactory.h"
#include "services/Storage/FrameRoutineRunner.h"

namespace Runtime::Installers {

void EngineServicesInstaller::InstallBindings(engine::di::Container& c) {
    engine::Application& app = _services.Application;
    c.Bind<engine::Application>().FromInstance(app);
    // This binding and the next five, down to the scene manager, are parts of the application, so
    // they are valid only while it exists.
    c.Bind<engine::Time>().FromInstance(app.GetTime());
    c.Bind<engine::Input>().FromInstance(app.GetInput());
    c.Bind<engine::Random>().FromInstance(app.GetRandom());
    c.Bind<engine::rx::Scheduler>().FromInstance(app.GetScheduler());
    c.Bind<engine::tween::TweenManager>().FromInstance(app.Tweens());
    c.Bind<engine::SceneManager>().FromInstance(app.Scenes());
    c.Bind<engine::PersistentDataPath>().FromInstance(_services.DataPath);
    c.Bind<engine::PreferenceStore>().FromInstance(_services.Preferences);
    c.Bind<engine::AudioDevice>().FromInstance(_services.Audio);
    c.Bind<::Utils::SeparateThreadExecutor::FrameRoutineRunner>().FromInstance(_services.Routines);
    c.Bind<engine::physics::PhysicsWorld>().FromInstance(_services.Physics);
    // Bound under its interface, so users of the factory do not depend on the concrete type.
    c.Bind<ECS::Game::Views::IGameViewFactory>().FromInstance(_services.ViewFactory);
}

} // namespace Runtime::Installers
