/*
 * Tests the question pop-up inside the real window framework, and the focus layer that lifts
 * chosen objects above a dimming image. A pop-up test asks a question through the bus, presses a
 * button on the view and runs frames until the fade ends, when the answer reaches the callback and
 * the window closes. The focus tests call the controller directly and look at the sorting canvas
 * it puts on an object and takes away again. In both, the real bindings build the views and
 * controllers, and time passes only as frames are run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/QuilvoInstaller.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/UiExtensions.h"
#include "screens/ConsentPopUp/ConsentWindow.h"
#include "screens/Common/ECameraType.h"
#include "screens/Focus/FocusViewController.h"
#include "screens/Installers/ScreensBindings.h"
#include "screens/Installers/ScreensBindings.h"
#include "game/signals/SignalQuestionChoice.h"
#include "game/audio/UiSoundFakes.h"
#include "kelvutils/Audio/KelvAudioUiPlayables.h"

namespace {

using Quilvo::Signals::EWindowLayer;

// A scene context with the window framework of the local layer and the question pop-up.
class QuestionPopUpTest : public ::testing::Test {
protected:
    // Adds the pop-up's own bindings to those of the bus and the window framework. It reads the
    // fixture's members while the context runs, so they must be ready by then.
    struct Installer final : engine::di::IInstaller {
        explicit Installer(QuestionPopUpTest& test) : Test(test) {}
        void InstallBindings(engine::di::Container& c) override {
            c.Bind<engine::Application>().FromInstance(Test.app);
            engine::di::DeclareSignal<Signals::SignalQuestionChoice>(c);
            c.Bind<KelvUtils::KelvAudio::IKelvAudio>().FromInstance(Test.audio);
            Screens::Installers::BindUiClickHook(c);
            c.BindInterfacesAndSelfTo<KelvUtils::KelvAudio::KelvAudioUiPlayables>().AsSingle();
            Screens::Installers::BindPopUpSounds(c);
            Screens::Installers::BindQuestionPopUp(c, Test.canvas->GetTransform());
        }
        QuestionPopUpTest& Test;
    };

    QuestionPopUpTest() : app(std::make_unique<engine::HeadlessPlatform>()) {
        // The canvas has to be set before context.Run(), because the installer dereferences it to
        // place the pop-up under it.
        canvas = &app.Scenes().CreateScene("Game").CreateUiObject("Canvas");
        context.AddInstaller<engine::di::SignalBusInstaller>();
        context.AddInstaller<Quilvo::QuilvoInstaller>(EWindowLayer::Local);
        context.AddInstaller<Installer>(*this);
        context.Run();
        bus = &context.GetContainer().Resolve<engine::di::SignalBus>();
        view = &context.GetContainer().Resolve<Screens::ConsentPopUp::ConsentPopUpTarget>();
    }
    // Disposes the context while the audio recorder, the application and the canvas it was given
    // are still alive. Their declaration ahead of the context keeps that order for the members
    // too.
    ~QuestionPopUpTest() override { context.Dispose(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    }
    void Ask(const char* title) {
        // The callback appends to answers, so the list shows how many answers came as well as
        // which.
        Screens::Common::UiExtensions::OpenQuestionPopUp(*bus, title, [this](bool value) { answers.push_back(value); });
        Frames(40); // fade in and settle
    }

    audiotest::RecordingAudio audio;
    engine::Application app;
    engine::GameObject* canvas = nullptr;
    engine::di::Context context{{.Name = "[GAME CONTEXT]"}};
    engine::di::SignalBus* bus = nullptr;
    Screens::ConsentPopUp::ConsentPopUpTarget* view = nullptr;
    std::vector<bool> answers;
};

TEST_F(QuestionPopUpTest, AYesIsReportedAfterTheFadeOutAndClosesThePopUp) {
    Ask("Rate the game?");
    ASSERT_TRUE(view->IsShow());
    EXPECT_EQ(view->Title->GetText(), "Rate the game?");
    EXPECT_FLOAT_EQ(view->canvasGroup->Alpha(), 1.0f);
    EXPECT_FALSE(view->blockMouse->ActiveSelf());

    view->Yes->onClick().Invoke();
    EXPECT_TRUE(view->blockMouse->ActiveSelf()); // both buttons covered while it fades
    // 6 frames are 0.1 s, half of the fade. The 8 that follow make 14, just past the 12 frames
    // that 0.2 s takes.
    Frames(6);
    EXPECT_TRUE(answers.empty()); // not before the 0.2 s fade ends
    Frames(8);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(view->IsShow());
}

TEST_F(QuestionPopUpTest, OpeningSoundsOnceAndEachAnswerButtonClicks) {
    Ask("Rate the game?");
    // Checked after the 40 frames of Ask, so a sound repeated during the fade in would show up
    // here.
    EXPECT_EQ(audio.UiPlayed, std::vector<std::string>{"popup"});
    view->No->onClick().Invoke();
    Frames(14);
    Ask("Really?");
    view->Yes->onClick().Invoke();
    Frames(14);
    EXPECT_EQ(audio.UiPlayed, (std::vector<std::string>{"popup", "click", "popup", "click"}));
}

TEST_F(QuestionPopUpTest, BackIsRefusedUntilTheFirstAnswerThenClosesWithoutAnAnswer) {
    Ask("Rate the game?");
    // No question has been answered in this context yet, so the back request leaves the pop-up
    // open.
    Quilvo::Signals::BackWindow(*bus, EWindowLayer::Local);
    EXPECT_TRUE(view->IsShow());

    view->No->onClick().Invoke();
    Frames(15);
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_FALSE(view->IsShow());

    Ask("Again?");
    ASSERT_TRUE(view->IsShow());
    Quilvo::Signals::BackWindow(*bus, EWindowLayer::Local);
    // No frame runs after the back signal, so this close is immediate, unlike an answer, which
    // waits for the fade out.
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(answers, std::vector<bool>{false}); // the callback was not called
}

TEST_F(QuestionPopUpTest, AnAnswerWithoutAPendingCallbackOnlyCloses) {
    // Opens the window directly and not through the question helper, so no title or callback is
    // set and the press has nobody to report to.
    Quilvo::Signals::OpenWindow<Screens::ConsentPopUp::ConsentWindow>(*bus, EWindowLayer::Local);
    Frames(40);
    view->Yes->onClick().Invoke();
    Frames(15);
    EXPECT_FALSE(view->IsShow());
    EXPECT_TRUE(answers.empty());
}

// Builds the focus layer from its real bindings, with a camera and three plain targets. The
// targets start without a Canvas, so one found on them later was put there by Focus.
class FocusTest : public ::testing::Test {
protected:
    FocusTest() : app(std::make_unique<engine::HeadlessPlatform>()) {
        container.Bind<engine::Application>().FromInstance(app);
        engine::Scene& scene = app.Scenes().CreateScene("Game");
        camera = &scene.CreateGameObject("camera").AddComponent<engine::Camera>();
        engine::GameObject& canvas = scene.CreateUiObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        // Made as the game scene makes it: the view inactive, as every bound view starts.
        container.Bind<engine::Camera>().WithId(Screens::Common::ECameraType::GameCamera).FromInstance(*camera);
        // The camera is bound under its id beforehand, since the layer's canvas is expected to end
        // up with that camera.
        Screens::Installers::BindFocusLayer(container, canvas.GetTransform());
        view = &container.Resolve<Screens::Focus::FocusView>();
        controller = &container.Resolve<Screens::Focus::FocusViewController>();
        controller->Initialize();
        for (int i = 0; i < 3; ++i) objects.push_back(&canvas.CreateUiChild("target"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    }
    // Drawn: active in the hierarchy, not only switched on itself.
    bool LayerActive() const {
        return view->canvas->GetGameObject().ActiveInHierarchy() && view->image->GetGameObject().ActiveInHierarchy();
    }

    engine::Application app;
    engine::di::Container container{"Game"};
    engine::Camera* camera = nullptr;
    Screens::Focus::FocusView* view = nullptr;
    Screens::Focus::FocusViewController* controller = nullptr;
    std::vector<engine::GameObject*> objects;
};

TEST_F(FocusTest, ObjectsSortAboveTheLayerInOrderAndOnlyTheFirstCallsBack) {
    EXPECT_FALSE(LayerActive());
    EXPECT_EQ(view->canvas->WorldCamera.Get(), camera);
    int calls = 0;
    // The first call switches the layer on and starts its fade, and its callback runs when that
    // ends. The other two join a layer already on, and their callbacks are not run, so the count
    // stays at 1.
    for (engine::GameObject* object : objects) controller->Focus(*object, [&] { ++calls; });
    EXPECT_TRUE(LayerActive());
    for (int k = 0; k < 3; ++k) {
        auto* canvas = objects[k]->GetComponent<engine::ui::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->OverrideSorting);
        // Sorting orders start at 2 and go up in the order of focusing: 2, 3 and 4 for the three
        // objects.
        EXPECT_EQ(canvas->SortingOrder(), k + 2);
        EXPECT_NE(objects[k]->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
    }
    Frames(15);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(view->image->Alpha(), 0.75f);

    controller->Focus(*objects[0]); // already in focus: nothing more
    EXPECT_EQ(objects[0]->GetComponents<engine::ui::Canvas>().size(), 1u);
}

TEST_F(FocusTest, UnfocusingAllFadesTheLayerOutOnceAndSwitchesItOff) {
    for (engine::GameObject* object : objects) controller->Focus(*object);
    Frames(15);
    controller->UnfocusAll();
    // The count drops at once, while the layer stays active until its fade out is over.
    EXPECT_EQ(controller->InFocusCount(), 0);
    EXPECT_TRUE(LayerActive()); // still fading out
    Frames(15);
    EXPECT_FALSE(LayerActive());
    EXPECT_FLOAT_EQ(view->image->Alpha(), 0.0f);
    for (engine::GameObject* object : objects) EXPECT_EQ(object->GetComponent<engine::ui::Canvas>(), nullptr);

    // If this call lowered the count, the next object would get a sorting order other than 2, the
    // one due to the first object in focus.
    controller->Unfocus(*objects[0]); // not in focus: ignored, and the order is not disturbed
    controller->Focus(*objects[1]);
    EXPECT_EQ(objects[1]->GetComponent<engine::ui::Canvas>()->SortingOrder(), 2);
}

} // namespace
