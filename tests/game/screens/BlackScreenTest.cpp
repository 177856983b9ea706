/*
 * Fires show and hide signals at the black screen controller on a headless application, and steps
 * frames by hand to see when the fade ends and what colour is left. A signal goes through the bus
 * to the controller, which fades the view's colour over the following frames and then runs the
 * signal's callback. The fixture also counts back signals on the Project layer, since a hide sends
 * one and a show does not. Time moves only through RunFrame, so durations are checked as frame
 * counts at 60 a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "quilvo/Signals/EWindowLayer.h"
#include "quilvo/Signals/SignalBackWindow.h"
#include "screens/BlackScreen/BlackScreenViewController.h"
#include "game/signals/SignalBlackScreen.h"

namespace {

using Screens::BlackScreen::BlackScreenView;
using Screens::BlackScreen::BlackScreenViewController;
using Signals::SignalBlackScreen;

class BlackScreenTest : public ::testing::Test {
protected:
    // Both signals are declared before the subscription and before the controller is initialized
    // on the bus. The application is bound before the view is injected from the container.
    BlackScreenTest() : app(std::make_unique<engine::HeadlessPlatform>()) {
        container.Bind<engine::Application>().FromInstance(app);
        view = &app.Scenes().CreateScene("Project").CreateUiObject("BlackScreenView").AddComponent<BlackScreenView>();
        view->InjectFrom(container);
        bus.DeclareSignal<SignalBlackScreen>();
        bus.DeclareSignal<Quilvo::Signals::SignalBackWindow>({.Identifier = Quilvo::Signals::EWindowLayer::Project});
        backs = bus.Subscribe<Quilvo::Signals::SignalBackWindow>([this] { ++backCount; }, Quilvo::Signals::EWindowLayer::Project);
        controller = std::make_unique<BlackScreenViewController>(*view, bus);
        controller->Initialize();
    }
    // Frames until the signal's callback runs (at most `limit`).
    int FramesUntilComplete(SignalBlackScreen signal, int limit = 200) {
        bool done = false;
        // Overwrites a callback already in the signal. The signal is taken by value, so the
        // caller's own copy keeps its callback.
        signal.Complete = [&] { done = true; };
        bus.Fire(signal);
        // Counting from 1 makes the result the number of frames run: a fade ending in the twelfth
        // frame gives 12.
        for (int frame = 1; frame <= limit; ++frame) {
            app.RunFrame();
            if (done) return frame;
        }
        // Not a possible frame count, so callers that assert a result above 0 fail on a timeout.
        return -1;
    }

    // Members are destroyed in reverse order, so the controller goes before the bus and the
    // application it works with.
    engine::Application app;
    engine::di::Container container{"Project"};
    engine::di::SignalBus bus;
    BlackScreenView* view = nullptr;
    std::unique_ptr<BlackScreenViewController> controller;
    engine::rx::DisposablePtr backs;
    int backCount = 0;
};

TEST_F(BlackScreenTest, ZeroDurationFadesOverTheDefaultAndAGivenOneIsKept) {
    // 60 frames a second: 0.2 s is 12 frames, 1 s is 60.
    EXPECT_EQ(FramesUntilComplete(SignalBlackScreen(true)), 12);
    EXPECT_EQ(view->Color(), glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(FramesUntilComplete(SignalBlackScreen(false, {}, 1.0f)), 60, 1); // sums of 1/60 may fall short
    EXPECT_EQ(view->Color(), view->DefaultColor()); // a finished hide restores the default colour
}

TEST_F(BlackScreenTest, AShowInRedFadesRedInAndTheNextHideRestoresOpaqueBlack) {
    bus.Fire(SignalBlackScreen(true, {}, 1.0f, glm::vec4(1, 0, 0, 1)));
    EXPECT_EQ(view->Color(), glm::vec4(1, 0, 0, 0)); // red, starting transparent
    // 30 of the 60 frames is about halfway, so alpha must lie strictly between 0 and 1. The 40
    // frames further down bring the total to 70, past the end.
    for (int i = 0; i < 30; ++i) app.RunFrame();
    EXPECT_EQ(glm::vec3(view->Color()), glm::vec3(1, 0, 0));
    EXPECT_GT(view->Color().a, 0.0f);
    EXPECT_LT(view->Color().a, 1.0f);
    for (int i = 0; i < 40; ++i) app.RunFrame();
    EXPECT_EQ(view->Color(), glm::vec4(1, 0, 0, 1));

    ASSERT_GT(FramesUntilComplete(SignalBlackScreen(false, {}, 1.0f, glm::vec4(0, 1, 0, 1))), 0);
    EXPECT_EQ(view->Color(), glm::vec4(0, 0, 0, 1)); // a hide never takes the signal's colour
}

TEST_F(BlackScreenTest, AShowWithTheZeroColourKeepsTheCurrentColour) {
    // Blue differs from the default black, so a show that fell back to the default, or took the
    // zero colour, would be noticed.
    view->SetColor(glm::vec4(0, 0, 1, 1));
    ASSERT_GT(FramesUntilComplete(SignalBlackScreen(true, {}, 0.5f, glm::vec4(0.0f))), 0);
    EXPECT_EQ(view->Color(), glm::vec4(0, 0, 1, 1));
}

TEST_F(BlackScreenTest, OnlyAFinishedHideStepsBackOnTheProjectLayerBeforeTheCallback) {
    // No count can be -1, so a callback that never ran is told apart from one that ran before the
    // back signal, which would store 0.
    int backsWhenCalled = -1;
    SignalBlackScreen show(true);
    ASSERT_GT(FramesUntilComplete(show), 0);
    EXPECT_EQ(backCount, 0);
    bus.Fire(SignalBlackScreen(false, [&] { backsWhenCalled = backCount; }, 0.1f));
    EXPECT_EQ(backCount, 0);
    for (int i = 0; i < 20; ++i) app.RunFrame();
    EXPECT_EQ(backCount, 1);
    EXPECT_EQ(backsWhenCalled, 1);
}

TEST_F(BlackScreenTest, AFadeCutShortByANewOneStillReportsItsEnd) {
    // Show over show: the first completes at once; hide over show, show over hide alike, and a
    // cut-short hide still steps back (each open of the window is matched by a close).
    struct Case {
        bool First, Second;
        int Backs;
    };
    // Backs equals the number of hides in the pair. For hide then hide, the cut-short one and the
    // finished one give one back signal each, so 2.
    for (const Case c : {Case{true, true, 0}, Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 2}}) {
        // The four cases share one fixture. The 80 frames at the end of a case let its second fade
        // finish, so the next case starts with none running.
        backCount = 0;
        int firstDone = 0, secondDone = 0;
        bus.Fire(SignalBlackScreen(c.First, [&] { ++firstDone; }, 1.0f));
        for (int i = 0; i < 20; ++i) app.RunFrame();
        bus.Fire(SignalBlackScreen(c.Second, [&] { ++secondDone; }, 1.0f));
        // No frame has run since the second signal was fired, so the first fade's callback must
        // have been called during that Fire.
        EXPECT_EQ(firstDone, 1) << c.First << c.Second;
        EXPECT_EQ(secondDone, 0) << c.First << c.Second;
        EXPECT_EQ(view->Color().a, c.Second ? 0.0f : 1.0f) << "the new fade starts from its own end";
        for (int i = 0; i < 80; ++i) app.RunFrame();
        EXPECT_EQ(firstDone, 1) << c.First << c.Second;
        EXPECT_EQ(secondDone, 1) << c.First << c.Second;
        EXPECT_EQ(backCount, c.Backs) << c.First << c.Second;
        EXPECT_EQ(view->Color().a, 1.0f) << "shown, or hidden and back to its own colour";
    }
}

} // namespace
