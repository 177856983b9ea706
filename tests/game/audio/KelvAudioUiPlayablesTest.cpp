#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "UiSoundFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "kelvutils/Audio/KelvAudioUiPlayables.h"

namespace {

using audiotest::FakeButton;
using audiotest::FakeClickHook;
using audiotest::FakeLabel;
using audiotest::MenuView;
using audiotest::RecordingAudio;
using KelvUtils::KelvAudio::KelvAudioUiPlayables;
using KelvUtils::KelvAudio::Attributes::IKelvUiSoundPlayable;

struct UiWorld {
    engine::SceneManager Scenes;
    engine::Scene& Scene = Scenes.CreateScene("Menu");
    RecordingAudio Audio;
    FakeClickHook Hook;

    template <class T>
    T& Control(const char* name) {
        return Scene.CreateGameObject(name).AddComponent<T>();
    }
};

TEST(KelvAudioUiPlayablesTest, EachDeclaredControlPlaysItsInterfaceClipOnEveryClick) {
    UiWorld w;
    auto& retry = w.Control<FakeButton>("Retry");
    auto& next = w.Control<FakeButton>("Next");
    auto& music = w.Control<FakeButton>("MusicToggle");
    auto& undeclared = w.Control<FakeButton>("Other");
    MenuView menu, settings;
    menu.Sounds = {{&retry, "click"}, {&next, "popup"}};
    settings.Sounds = {{&music, "toggle"}};

    KelvAudioUiPlayables playables({&menu, &settings}, w.Audio, &w.Hook);
    playables.Initialize();
    next.Click();
    retry.Click();
    music.Click();
    retry.Click();
    undeclared.Click();
    EXPECT_EQ(w.Audio.UiPlayed, (std::vector<std::string>{"popup", "click", "toggle", "click"}));

    playables.Dispose();
    retry.Click();
    EXPECT_EQ(w.Audio.UiPlayed.size(), 4u);
    EXPECT_EQ(w.Hook.Live, 0);
}

TEST(KelvAudioUiPlayablesTest, DestroyingAControlsObjectEndsItsSubscription) {
    UiWorld w;
    auto& kept = w.Control<FakeButton>("Kept");
    auto& doomed = w.Control<FakeButton>("Doomed");
    MenuView menu;
    menu.Sounds = {{&kept, "click"}, {&doomed, "click"}};
    KelvAudioUiPlayables playables({&menu}, w.Audio, &w.Hook);
    playables.Initialize();
    ASSERT_EQ(w.Hook.Live, 2);

    engine::DestroyImmediate(doomed.GetGameObject());
    EXPECT_EQ(w.Hook.Live, 1);
    kept.Click();
    EXPECT_EQ(w.Audio.UiPlayed.size(), 1u);
    playables.Dispose(); // must not touch the destroyed control
    EXPECT_EQ(w.Hook.Live, 0);
}

TEST(KelvAudioUiPlayablesTest, ADeclaredFieldThatIsNotASelectableControlFailsTheSetUp) {
    UiWorld w;
    auto& button = w.Control<FakeButton>("Button");
    auto& label = w.Control<FakeLabel>("Label");
    const std::string text = "Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound playable: MenuView";
    struct Case {
        const char* Name;
        engine::Component* Control;
    };
    for (const Case& c : {Case{"empty", nullptr}, Case{"a label", &label}}) {
        SCOPED_TRACE(c.Name);
        MenuView menu;
        menu.Sounds = {{&button, "click"}, {c.Control, "click"}};
        KelvAudioUiPlayables playables({&menu}, w.Audio, &w.Hook);
        try {
            playables.Initialize();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), text);
        }
        playables.Dispose();
        EXPECT_EQ(w.Hook.Live, 0);
    }
}

TEST(KelvAudioUiPlayablesTest, DeclaredSoundsWithoutAClickHookFailAndNoDeclarationsNeedNone) {
    UiWorld w;
    auto& button = w.Control<FakeButton>("Button");
    MenuView empty, menu;
    menu.Sounds = {{&button, "click"}};
    KelvAudioUiPlayables quiet({&empty}, w.Audio, nullptr);
    EXPECT_NO_THROW(quiet.Initialize());
    KelvAudioUiPlayables loud({&menu}, w.Audio, nullptr);
    EXPECT_THROW(loud.Initialize(), std::logic_error);
}

} // namespace
