/*
 * Runs a complete project context over the headless audio world and checks the bindings and
 * objects that the audio installer leaves behind. ProjectWorld sets up a splash scene with a
 * button, a view that declares a sound for it, and the installers; nothing is bound until a test
 * calls Run. Stored preferences therefore have to be written before Run, and scenes registered
 * before they are loaded. After Run, the tests reach the service through the container and the
 * sources through a search of the scenes.
 */
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "AudioFixture.h"
#include "UiSoundFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "kelvutils/Audio/AudioInstaller.h"
#include "kelvutils/Audio/KelvAudio.h"
#include "kelvutils/Audio/KelvAudioInitializer.h"
#include "kelvutils/Audio/KelvAudioSources.h"

namespace {

using namespace KelvUtils::KelvAudio;
using KelvUtils::PlayerPrefs::IPlayerPrefsManager;

// Turns a callable into an installer, so bindings can be written inline. The callable may capture
// its surroundings by reference and must not be run after they are gone.
class FnInstaller final : public engine::di::IInstaller {
public:
    explicit FnInstaller(std::function<void(engine::di::Container&)> install) : _install(std::move(install)) {}
    void InstallBindings(engine::di::Container& c) override { _install(c); }

private:
    std::function<void(engine::di::Container&)> _install;
};

// The project context as the game wires it: engine services and the preference manager first,
// the audio installer, then the initializer; a project view declares one interface sound.
struct ProjectWorld : audiotest::NullAudioWorld {
    engine::SceneManager Scenes;
    audiotest::FakeClickHook Hook;
    audiotest::MenuView View;
    audiotest::FakeButton* Button = nullptr;
    // Declared last so that it is destroyed first, while the scenes, hook, view, device and
    // preferences its container refers to still exist.
    engine::di::Context Project{{.Name = "Project"}};

    ProjectWorld() {
        engine::Scene& splash = Scenes.CreateScene("Splash");
        // The button lives in the Splash scene, so this pointer must not be used after a test has
        // replaced that scene.
        Button = &splash.CreateGameObject("Button").AddComponent<audiotest::FakeButton>();
        View.Sounds = {{Button, "click"}};
        Project.AddInstaller<FnInstaller>([this](engine::di::Container& c) {
            c.Bind<IPlayerPrefsManager>().FromInstance(Prefs);
            c.Bind<engine::AudioDevice>().FromInstance(Device);
            c.Bind<IUiClickHook>().FromInstance(Hook);
            c.Bind<Attributes::IKelvUiSoundPlayable>().FromInstance(View);
        });
        Project.AddInstaller<AudioInstaller>(KelvAudioSources::MakeTemplate(Scenes, Device));
        Project.AddInstaller<FnInstaller>([](engine::di::Container& c) {
            // NonLazy matters here because no test resolves the initializer; it has to be created
            // by running the context.
            c.BindInterfacesTo<Game::Utils::KelvAudioInitializer>().AsSingle().NonLazy();
        });
    }
};

TEST(AudioInstallerTest, ProjectStartKeepsThePlayersStoredSwitchesAndAFirstStartHasBothOn) {
    struct Case {
        const char* Name;
        std::optional<bool> StoredMusic, StoredFx;
        bool Music, Fx;
    };
    // An empty optional means the key is never written, which differs from a stored false: {} for
    // music expects true, false expects false.
    for (const Case& k : {Case{"first start", {}, {}, true, true}, Case{"both off", false, false, false, false},
                          Case{"music off", false, true, false, true}, Case{"sounds off", {}, false, true, false}}) {
        SCOPED_TRACE(k.Name);
        ProjectWorld w;
        if (k.StoredMusic) w.Prefs.SetValue<bool>("musicon", *k.StoredMusic);
        if (k.StoredFx) w.Prefs.SetValue<bool>("soundfxon", *k.StoredFx);
        w.Project.Run();
        auto& settings = w.Project.GetContainer().Resolve<IKelvAudioSettings>();
        EXPECT_EQ(settings.MusicEnabled(), k.Music);
        EXPECT_EQ(settings.SoundFxEnabled(), k.Fx);
        // In the "first start" and "sounds off" cases the music key must still be absent after
        // Run, so the default of on is not turned into a stored choice.
        EXPECT_EQ(w.Prefs.HasKey("musicon"), k.StoredMusic.has_value()) << "nothing is written at start";
    }
}

TEST(AudioInstallerTest, TheServiceIsBoundUnderBothContractsAndTheSourcesReachOnlyIt) {
    ProjectWorld w;
    w.Project.Run();
    auto& c = w.Project.GetContainer();
    auto& settings = c.Resolve<IKelvAudioSettings>();
    // Both contracts are cast back to the concrete class and compared by address, which shows one
    // shared service. Two instances would each hold their own switches.
    EXPECT_EQ(dynamic_cast<KelvAudio*>(&c.Resolve<IKelvAudio>()), &c.Resolve<KelvAudio>());
    EXPECT_EQ(dynamic_cast<KelvAudio*>(&settings), &c.Resolve<KelvAudio>());
    // TryResolve answers null for a missing binding, so the absence can be tested without an
    // exception.
    EXPECT_EQ(c.TryResolve<IKelvAudioSources>(), nullptr) << "the sources reach only the service";
}

TEST(AudioInstallerTest, TheSourcesObjectOutlivesSceneLoadsAndKeepsPlaying) {
    ProjectWorld w;
    w.Scenes.RegisterScene("Level_0", [](engine::Scene& s) { s.CreateGameObject("Track"); });
    w.Project.Run();
    auto* sources = w.Scenes.FindObjectOfType<KelvAudioSources>();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->GetGameObject().GetScene(), &w.Scenes.KeptScene());
    EXPECT_TRUE(sources->UiAndFxAudioSource().IgnoreListenerPause());
    EXPECT_TRUE(sources->MusicAudioSource().Loop());

    auto& audio = w.Project.GetContainer().Resolve<IKelvAudio>();
    audio.PlayMusic(w.Device.LoadClip("Sound/Fx/music_loop"));
    auto load = w.Scenes.LoadSceneAsync("Level_0");
    // The limit of ten frames makes a load that never finishes fail at the assertion below instead
    // of hanging the test.
    for (int frame = 0; frame < 10 && !load->IsDone(); ++frame) {
        w.Scenes.AdvanceAsyncOperations();
        w.Scenes.EndOfFrame();
    }
    ASSERT_TRUE(load->IsDone());
    // Splash being gone proves that the load really replaced the scene; without this, finding the
    // same sources object afterwards would say nothing about survival.
    ASSERT_EQ(w.Scenes.GetSceneByName("Splash"), nullptr);
    EXPECT_EQ(w.Scenes.FindObjectOfType<KelvAudioSources>(), sources);
    EXPECT_TRUE(sources->MusicAudioSource().IsPlaying());
    audio.PlayFx("win");
    EXPECT_EQ(sources->UiAndFxAudioSource().ActiveOneShots(), 1);
}

TEST(AudioInstallerTest, AProjectViewsDeclaredControlClicksThroughTheService) {
    ProjectWorld w;
    w.Project.Run();
    w.Button->Click();
    auto* sources = w.Scenes.FindObjectOfType<KelvAudioSources>();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->UiAndFxAudioSource().ActiveOneShots(), 1);
    // The single load is the click clip, so starting the project loaded no clip of its own.
    EXPECT_EQ(w.Backend->Loads, 1);

    w.Project.GetContainer().Resolve<IKelvAudioSettings>().SetSoundFxEnabled(false);
    w.Button->Click();
    // PlayCount is a running total: the first click made it 1, and the second, with effects off,
    // must leave it there.
    EXPECT_EQ(w.Backend->Inner.PlayCount(), 1);
}

} // namespace
