/*
 * Tests the in-game menu, its level counter and shop offer, and the HUD, against real views on a
 * headless application. The menu fixture writes a stage into the ECS world and calls OnShow; the
 * controller reads the stage, switches the view's parts and tells the HUD over the signal bus
 * whether to show. Button presses are invoked directly and their effects read from the world, the
 * tween manager or a recording scene loader. Progress is bound once by a signal, after which the
 * texts follow the bound values without another signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/components/RunOutcomeComponents.h"
#include "game/ecs/components/events/RestartGameEvent.h"
#include "game/ecs/extensions/GameExtensions.h"
#include "screens/GameHud/GameHoodController.h"
#include "screens/InGameMenu/InGameMenuViewController.h"
#include "quilvo/Models/UiControllerState.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"
#include "game/signals/SignalBindProperties.h"
#include "game/signals/SignalMakeHudButtonsVisible.h"
#include "game/signals/SignalOpenUi.h"

namespace {

using ECS::Game::Components::EGameStage;
using namespace Screens::InGameMenu;

// Takes the place of real scene loading: it notes the requested key and reports a load in progress
// from then on. Nothing sets Loading back to false, so a second press in the same test meets a
// transition that is still running.
class RecordingSceneLoading final : public Runtime::Services::SceneLoading::ISceneLoadingManager {
public:
    const std::string& CurrentScene() const override { return _current; }
    void LoadScene(const std::string& key) override {
        Loaded.push_back(key);
        Loading = true;
    }
    // This overload and ReloadScene record nothing, so a controller that used them instead of the
    // string key would leave Loaded empty and fail the test that expects a key.
    void LoadScene(Runtime::Services::SceneLoading::EScene) override {}
    void ReloadScene() override {}
    bool IsLoading() const override { return Loading; }
    std::vector<std::string> Loaded;
    bool Loading = false;

private:
    std::string _current = "Level_0";
};

// Holds a menu controller working on a view made from its template, with a stage entity the tests
// rewrite. The signals the menu sends to the HUD are collected in hudVisible, so a test can see
// both their values and their number.
class InGameMenuTest : public ::testing::Test {
protected:
    // The order matters: signals are declared before the subscription, and the view and the stage
    // entity exist before the controller that is given the view and the world. Initialize comes
    // last, when everything is in place.
    InGameMenuTest() : app(std::make_unique<engine::HeadlessPlatform>()) {
        bus.DeclareSignal<SignalBindProperties>();
        bus.DeclareSignal<SignalOpenUi>();
        bus.DeclareSignal<Signals::SignalMakeHudButtonsVisible>();
        hudSubscription = bus.Subscribe<Signals::SignalMakeHudButtonsVisible>(
            [this](const Signals::SignalMakeHudButtonsVisible& signal) { hudVisible.push_back(signal.Visible); });
        engine::GameObject& canvas = app.Scenes().CreateScene("Game").CreateUiObject("Canvas");
        view = &InGameMenuView::MakeTemplate(app.Scenes())(&canvas.GetTransform());
        // Tests that never call SetStage rely on this starting stage.
        stage = ECS::Utils::Extensions::GameExtensions::CreateGameStage(world, EGameStage::GameStart);
        // The scheduler argument is left out here, so the win card comes up within OnShow. The
        // test of the delayed card builds a second controller with a scheduler.
        controller = std::make_unique<InGameMenuViewController>(*view, bus, world, scenes, app.Tweens());
        controller->Initialize();
    }
    // Runs before the members are destroyed, so the controller is disposed while the bus, the
    // world and the view still exist. The pointer must therefore still hold a controller when a
    // test ends.
    ~InGameMenuTest() override { controller->Dispose(); }

    // Writes straight into the component of the one stage entity. Tests follow it with OnShow,
    // which is where the menu acts on the new stage.
    void SetStage(EGameStage value) { stage.Get<ECS::Game::Components::GameStageComponent>().Value = value; }

    // The optional parts that are active, by name.
    std::set<std::string> Shown() const {
        std::set<std::string> shown;
        // A null object counts as not shown. ActiveSelf looks at the part's own switch, so the
        // state of its parents does not affect the result.
        auto add = [&](const char* name, const engine::GameObject* object) {
            if (object && object->ActiveSelf()) shown.insert(name);
        };
        add("PlayButton", view->PlayButton);
        add("RetryContainer", view->RetryContainer);
        add("NextLevelButton", &view->NextLevelButton->GetGameObject());
        add("UpgradeShopRoot", &view->UpgradeShopRoot->GetGameObject());
        add("LevelCounter", &view->LevelCounterUIView->GetGameObject());
        add("FaderAll", view->FaderAll);
        return shown;
    }

    // The controller is declared after all that it is given, so it is destroyed before them.
    engine::Application app;
    engine::di::SignalBus bus;
    engine::ecs::World world;
    RecordingSceneLoading scenes;
    InGameMenuView* view = nullptr;
    engine::ecs::Entity stage;
    std::unique_ptr<InGameMenuViewController> controller;
    engine::rx::DisposablePtr hudSubscription;
    std::vector<bool> hudVisible; // each SignalMakeHudButtonsVisible fired
};

TEST_F(InGameMenuTest, EachShowingShowsWhatTheStageCallsForAndTellsTheHudWhetherToShow) {
    const struct {
        EGameStage Stage;
        std::set<std::string> Shown;
        bool HudVisible;
    } cases[] = {
        {EGameStage::GameOver, {"RetryContainer", "FaderAll"}, false},
        {EGameStage::Play, {}, true},
        {EGameStage::LevelCompleted, {"NextLevelButton"}, false},
        {EGameStage::GameStart, {"PlayButton"}, true},
        {EGameStage::Tutorial, {"FaderAll"}, true},
    };
    // One controller goes through all the cases in turn, so a stage must also hide what the one
    // before it showed. Play follows GameOver, for instance, and expects the retry container and
    // the fader to be gone.
    for (const auto& c : cases) {
        SetStage(c.Stage);
        hudVisible.clear();
        controller->OnShow();
        EXPECT_EQ(Shown(), c.Shown) << static_cast<int>(c.Stage);
        // Comparing the whole list also checks the count: a second signal from the same OnShow
        // would fail.
        EXPECT_EQ(hudVisible, std::vector<bool>{c.HudVisible}) << static_cast<int>(c.Stage);
    }
}

// The retry card says why the run was lost, naming the numbers that did not fit; the win card
// shows the level's own figures, and with a scheduler it comes only after the celebration.
TEST_F(InGameMenuTest, TheCardsSayWhyARunWasLostAndWhatALevelWas) {
    using ECS::Game::Components::ELossReason;
    using ECS::Game::Components::LossReasonComponent;
    // After the reason come the numbers beside the gap, before and after, then the tile's two
    // ends. With 5, 3, 4, 3 the tile's 3 fits the 3 after, so the text names just its 4 against
    // the 5 before. With 2, 2, 6, 1 neither end fits and both pairs are named. A -1 stands for a
    // side that accepts any number.
    const struct {
        LossReasonComponent Reason;
        std::vector<std::string> Says;
    } losses[] = {
        {{ELossReason::EmptyGap}, {"empty gap"}},
        {{ELossReason::WrongTile, 2, 2, 6, 1}, {"6", "1", "2 and 2"}},
        {{ELossReason::WrongTile, 5, 3, 4, 3}, {"its 4", "the 5 before"}},
        {{ELossReason::WrongTile, 5, 3, 5, 1}, {"its 1", "the 3 after"}},
        {{ELossReason::WrongTile, -1, 3, 6, 1}, {"its 1", "the 3 after"}}, // the near end took anything
    };
    for (const auto& c : losses) {
        // The loss entity lives for one pass of the loop. Destroying it at the end leaves a single
        // loss reason in the world when the next text is built.
        const engine::ecs::Entity loss = world.NewEntity();
        loss.Get<LossReasonComponent>() = c.Reason;
        SetStage(EGameStage::GameOver);
        controller->OnShow();
        const std::string text = view->LossMessage->GetText();
        // Looks for the telling fragments and not the full sentence, so the wording around them
        // can change. The full text is printed on failure.
        for (const std::string& part : c.Says) EXPECT_NE(text.find(part), std::string::npos) << text;
        loss.Destroy();
    }

    const engine::ecs::Entity result = world.NewEntity();
    // The indices count from zero and the card from one: LevelIndex 2 reads LEVEL 3 and
    // NextLevelIndex 3 reads LEVEL 4. A single placed tile checks the singular "tile".
    result.Get<ECS::Game::Components::LevelResultComponent>() = {.LevelIndex = 2, .TilesPlaced = 1, .NextLevelIndex = 3, .NextGaps = 4};
    SetStage(EGameStage::LevelCompleted);
    controller->OnShow();
    EXPECT_EQ(view->ResultLevel->GetText(), "LEVEL 3 COMPLETE");
    EXPECT_EQ(view->ResultTiles->GetText(), "1 tile placed");
    EXPECT_NE(view->ResultNext->GetText().find("LEVEL 4"), std::string::npos);
    EXPECT_NE(view->ResultNext->GetText().find("4 gaps"), std::string::npos);

    // The assignment below builds the new controller before it destroys the old one, so the old
    // one is disposed first to keep the two from working on the same view and bus together.
    controller->Dispose();
    controller = std::make_unique<InGameMenuViewController>(*view, bus, world, scenes, app.Tweens(), &app.GetScheduler());
    controller->Initialize();
    controller->OnShow();
    EXPECT_FALSE(view->NextLevelButton->GetGameObject().ActiveSelf()) << "the card waits for the walk to the chest";
    // The loop stops as soon as the button shows, so the check after it fails if the card came
    // within the first 60 frames. The second loop allows 60 more, which puts the card's arrival
    // after frame 60 and no later than frame 120, between one and two seconds.
    for (int i = 0; i < 60 && !view->NextLevelButton->GetGameObject().ActiveSelf(); ++i) app.RunFrame();
    EXPECT_FALSE(view->NextLevelButton->GetGameObject().ActiveSelf());
    for (int i = 0; i < 60 && !view->NextLevelButton->GetGameObject().ActiveSelf(); ++i) app.RunFrame();
    EXPECT_TRUE(view->NextLevelButton->GetGameObject().ActiveSelf());
}

// The no-wait warning shows at the start of the first level where the walker does not stop,
// and at no other level or stage.
TEST_F(InGameMenuTest, TheNoWaitWarningShowsAtTheStartOfTheFirstLevelThatDoesNotWait) {
    // FirstNoWaitLevel has to be one of these levels, or the loop would only ever check that the
    // warning is absent.
    for (int level : {0, 1, 2, 8}) {
        controller->OnLevelChanged(level);
        for (EGameStage stage : {EGameStage::GameStart, EGameStage::Play}) {
            SetStage(stage);
            controller->OnShow();
            EXPECT_EQ(view->NoWaitWarning->ActiveSelf(), level == InGameMenuViewController::FirstNoWaitLevel && stage == EGameStage::GameStart)
                << level << " " << static_cast<int>(stage);
        }
    }
    // The loop ended on level 8 in Play, so the level and the stage are both set again to bring
    // the warning up before the start menu is closed.
    controller->OnLevelChanged(InGameMenuViewController::FirstNoWaitLevel);
    SetStage(EGameStage::GameStart);
    controller->OnShow();
    bus.Fire(SignalOpenUi{.Type = EUiType::StartMenu, .Close = true});
    EXPECT_FALSE(view->NoWaitWarning->ActiveSelf()) << "the first tap takes the warning away";
}

TEST_F(InGameMenuTest, TheGameOverTransitionsAreOutOfRangeAndLeaveEverythingHidden) {
    const struct {
        EGameStage Stage;
        const char* Name;
    } cases[] = {{EGameStage::EnterGameOverTransition, "EnterGameOverTransition"},
                 {EGameStage::InGameOverTransition, "InGameOverTransition"},
                 {static_cast<EGameStage>(42), "42"}};
    for (const auto& c : cases) {
        // Showing GameOver first switches some parts on, so finding none afterwards proves that
        // the failing OnShow hid them.
        SetStage(EGameStage::GameOver);
        controller->OnShow();
        SetStage(c.Stage);
        hudVisible.clear();
        try {
            // The parts are hidden before the exception leaves and the HUD signal is not sent, as
            // the two checks after the catch require. The message holds the stage's name, or its
            // number where the value has no name, as with 42.
            controller->OnShow();
            ADD_FAILURE() << c.Name << " did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(c.Name), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Shown().empty()) << c.Name;
        EXPECT_TRUE(hudVisible.empty()) << c.Name << ": the HUD is left as it was";
    }
}

TEST_F(InGameMenuTest, StartMenuSignalsSwitchTheTapToPlayElementAndOthersAreIgnored) {
    // Brings the play button up, without which the first check that it is hidden would prove
    // nothing.
    controller->OnShow(); // GameStart
    bus.Fire(SignalOpenUi{.Type = EUiType::StartMenu, .Close = true});
    EXPECT_FALSE(view->PlayButton->ActiveSelf());
    // These signals ask to open, so a handler that ignored the type would switch the play button
    // back on.
    for (EUiType other : {EUiType::UpgradeShop, EUiType::MainMenu, EUiType::GoNextLevelButton})
        bus.Fire(SignalOpenUi{.Type = other, .Close = false});
    EXPECT_FALSE(view->PlayButton->ActiveSelf());
    bus.Fire(SignalOpenUi{.Type = EUiType::StartMenu, .Close = false});
    EXPECT_TRUE(view->PlayButton->ActiveSelf());
}

TEST_F(InGameMenuTest, RetryAddsARestartEventPerPressAndStopsEveryTween) {
    engine::LogCapture log;
    float value = 0.0f;
    // At 5 seconds long and with no frame run in this test, the tween cannot end by itself, so a
    // count of 0 has to come from the button press.
    app.Tweens().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f);
    view->RetryButton->OnClick().Invoke();
    view->RetryButton->OnClick().Invoke();
    // Two presses leave two entities with the event, not one entity marked twice. Retry works
    // through this event alone and asks for no scene load, as the last check shows.
    EXPECT_EQ(world.GetFilter<engine::ecs::Inc<ECS::Game::Components::Events::RestartGameEvent>>().Count(), 2u);
    EXPECT_EQ(app.Tweens().ActiveCount(), 0);
    EXPECT_TRUE(log.Contains("OnRestart"));
    EXPECT_TRUE(scenes.Loaded.empty());
}

TEST_F(InGameMenuTest, NextLevelReloadsTheGameSceneByItsFixedName) {
    engine::LogCapture log;
    // The first press requests the load, and from here on the recorder answers that loading is in
    // progress.
    view->NextLevelButton->OnClick().Invoke();
    EXPECT_EQ(scenes.Loaded, std::vector<std::string>{"Level_0"});
    EXPECT_TRUE(log.Contains("OnNextLevelButton"));

    // Pressed again while the transition runs: the transition's own fades are left running.
    float alpha = 0.0f;
    // Stands in for a fade of the transition. The second press must neither stop it, which would
    // bring the active count to 0, nor add another key to Loaded.
    app.Tweens().To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 1.0f);
    view->NextLevelButton->OnClick().Invoke();
    EXPECT_EQ(app.Tweens().ActiveCount(), 1);
    EXPECT_EQ(scenes.Loaded.size(), 1u);
}

TEST_F(InGameMenuTest, TheLevelCounterFollowsTheBoundProgress) {
    ECS::Game::Components::GameDataComponent data;
    bus.Fire(SignalBindProperties{data});
    EXPECT_EQ(view->LevelCounterUIView->LevelIndex->GetText(), "LEVEL 1"); // zero-based index, one-based display
    // The signal is not fired again: the controller follows the bound value itself, so changing it
    // updates the text at once, without a frame.
    data.ReferenceGameData.CurrentLevelIndex->SetValue(7);
    EXPECT_EQ(view->LevelCounterUIView->LevelIndex->GetText(), "LEVEL 8");
    // Five checks, level index 7: two taken, the third current, the rest empty.
    const std::vector<std::pair<bool, bool>> expected = {{true, false}, {true, false}, {false, true}, {false, false}, {false, false}};
    // An assertion that ends the test here, because the loop indexes both lists by the same k.
    ASSERT_EQ(view->LevelCounterUIView->LevelChecks.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const LevelCheckUIView& check = *view->LevelCounterUIView->LevelChecks[k];
        EXPECT_EQ(std::make_pair(check.Taken->ActiveSelf(), check.Current->ActiveSelf()), expected[k]) << k;
    }
}

TEST(LevelCounterTest, TheSlotWrapsRoundAndAnEmptyCounterOnlySetsItsText) {
    engine::Application app(std::make_unique<engine::HeadlessPlatform>());
    engine::Scene& scene = app.Scenes().CreateScene("S");
    engine::GameObject& root = scene.CreateUiObject("counter");
    auto& counter = root.AddComponent<LevelCounterUIView>();
    counter.LevelIndex = &root.CreateUiChild("text").AddComponent<engine::ui::Text>();
    // No checks have been added yet, so this call must set the text without working out a slot
    // from a count of zero.
    counter.SetViewForLevel(4);
    EXPECT_EQ(counter.LevelIndex->GetText(), "LEVEL 5");

    for (int k = 0; k < 3; ++k) {
        engine::GameObject& slot = root.CreateUiChild("check");
        auto& check = slot.AddComponent<LevelCheckUIView>();
        check.Current = &slot.CreateUiChild("current");
        check.Taken = &slot.CreateUiChild("taken");
        counter.LevelChecks.push_back(&check);
    }
    // With three checks, level 3 wraps to slot 3 % 3 = 0: the first check is current again and the
    // taken marks start afresh, so the other two show nothing.
    counter.SetViewForLevel(3);
    EXPECT_TRUE(counter.LevelChecks[0]->Current->ActiveSelf());
    for (int k = 1; k < 3; ++k) {
        EXPECT_FALSE(counter.LevelChecks[k]->Current->ActiveSelf());
        EXPECT_FALSE(counter.LevelChecks[k]->Taken->ActiveSelf());
    }

    LevelCheckUIView& check = *counter.LevelChecks[0];
    try {
        // A value outside the enum must throw before either marker is switched, which is why the
        // check is still current at the end.
        check.SetStage(static_cast<LevelCheckUIStage>(9));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "stage: 9");
    }
    EXPECT_TRUE(check.Current->ActiveSelf()); // unchanged
}

TEST(UpgradeShopElementTest, ShowsTheNextLevelAndThePrice) {
    engine::Application app(std::make_unique<engine::HeadlessPlatform>());
    engine::GameObject& root = app.Scenes().CreateScene("S").CreateUiObject("offer");
    UpgradeShopElement offer{.NextLevelUprade = &root.CreateUiChild("level").AddComponent<engine::ui::Text>(),
                             .Cost = &root.CreateUiChild("cost").AddComponent<engine::ui::Text>()};
    // The level passed in is shown one higher, 2 as "Lvl 3", while the price is printed as given.
    offer.Update(2, 250);
    EXPECT_EQ(offer.NextLevelUprade->GetText(), "Lvl 3");
    EXPECT_EQ(offer.Cost->GetText(), "250");
}

// Gives the HUD tests a view made from its template and injected from a container, with a
// controller listening on the bus. No window framework runs here, so a test opens or closes the
// window by handing the controller a state itself.
class GameHoodTest : public ::testing::Test {
protected:
    GameHoodTest() : app(std::make_unique<engine::HeadlessPlatform>()) {
        bus.DeclareSignal<SignalBindProperties>();
        bus.DeclareSignal<Signals::SignalMakeHudButtonsVisible>();
        container.Bind<engine::Application>().FromInstance(app);
        engine::GameObject& canvas = app.Scenes().CreateScene("Game").CreateUiObject("Canvas");
        view = &Screens::GameHud::GameHoodView::MakeTemplate(app.Scenes())(&canvas.GetTransform());
        // The application is already bound by now, so the view can be injected with it. The fill
        // tween later advances with that application's frames.
        view->InjectFrom(container);
        controller = std::make_unique<Screens::GameHud::GameHoodController>(*view, bus);
        controller->Initialize();
    }

    engine::Application app;
    engine::di::Container container{"Game"};
    engine::di::SignalBus bus;
    Screens::GameHud::GameHoodView* view = nullptr;
    std::unique_ptr<Screens::GameHud::GameHoodController> controller;
};

TEST_F(GameHoodTest, TheReadOutsShowTheLiveProgress) {
    ECS::Game::Components::GameDataComponent data;
    data.ReferenceGameData.Coins->SetValue(40);
    bus.Fire(SignalBindProperties{data});
    EXPECT_EQ(view->levelIndex->GetText(), "LEVEL 1");
    EXPECT_EQ(view->coinsCount->GetText(), "40");
    // The read-outs follow the values held by data, so both change without a second bind signal.
    // The level again counts from zero, so 2 reads LEVEL 3.
    data.ReferenceGameData.Coins->SetValue(125);
    data.ReferenceGameData.CurrentLevelIndex->SetValue(2);
    EXPECT_EQ(view->coinsCount->GetText(), "125");
    EXPECT_EQ(view->levelIndex->GetText(), "LEVEL 3");
}

TEST_F(GameHoodTest, TheVisibilitySignalHidesAndShowsTheReadOutsOfAnOpenWindowAndIsKeptWhileClosed) {
    // Opens or closes the window as the framework would: the state is set first and then
    // processed. Both flags get the same value, so the window is either fully open or fully
    // closed.
    auto setWindowActive = [&](bool active) {
        controller->SetState(Quilvo::Models::UiControllerState(active, active, 0));
        controller->ProcessState();
    };
    auto shown = [&] { return view->GetGameObject().ActiveSelf(); };
    setWindowActive(true);
    ASSERT_TRUE(shown());
    bus.Fire(Signals::SignalMakeHudButtonsVisible(false));
    EXPECT_FALSE(shown());
    EXPECT_TRUE(controller->IsActive()) << "the window stays open";
    bus.Fire(Signals::SignalMakeHudButtonsVisible(true));
    EXPECT_TRUE(shown());

    // Told while the window is closed: nothing shows now, and the word holds when it opens.
    setWindowActive(false);
    // Asking to show must not open a closed window. The later request to hide replaces this one,
    // so the read-outs stay hidden on reopening until the final signal shows them.
    bus.Fire(Signals::SignalMakeHudButtonsVisible(true));
    EXPECT_FALSE(shown());
    bus.Fire(Signals::SignalMakeHudButtonsVisible(false));
    setWindowActive(true);
    EXPECT_FALSE(shown());
    bus.Fire(Signals::SignalMakeHudButtonsVisible(true));
    EXPECT_TRUE(shown());
}

TEST_F(GameHoodTest, ANewFillReplacesTheRunningOneFromWhereItGot) {
    // The fill is killed over total: 1 of 1 heads for full, and the later 0 of 4 heads for empty.
    view->UpdateKilledEnemies(1, 1);
    for (int i = 0; i < 10; ++i) app.RunFrame(); // a third of the way
    const float reached = view->ProgressFiller->FillAmount();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    view->UpdateKilledEnemies(0, 4);
    // One frame tells the two behaviours apart: a fill going on from where it was is now just
    // below reached, while one restarted from 1 would be above it.
    app.RunFrame();
    EXPECT_LT(view->ProgressFiller->FillAmount(), reached); // heading down from there, not from 1
    EXPECT_GT(view->ProgressFiller->FillAmount(), 0.0f);
    for (int i = 0; i < 40; ++i) app.RunFrame();
    EXPECT_FLOAT_EQ(view->ProgressFiller->FillAmount(), 0.0f);
    EXPECT_TRUE(view->ProgressFillerTween.IsActive()); // kept at its end
    // A total of zero has no fraction to show and is refused with an exception.
    EXPECT_THROW(view->UpdateKilledEnemies(1, 0), std::invalid_argument);
}

} // namespace
