/*
 * Tests three things around windows: which widget is selected when a window gains focus, how a
 * dotted path finds an element in the current window, and how the canvas raycaster filters hits by
 * object id. The selection tests run a whole container and drive it by signals, so a request goes
 * over the bus to the windows and the mapper and ends as the event system's selected object. The
 * element lookup test makes its own bindings on a WindowWorld instead. The raycaster test needs no
 * container and works straight on the widget fixture's canvas.
 */
#include "QuilvoFixture.h"
#include "WidgetFixture.h"
#include "quilvo/Managers/UiMapperManager.h"
#include "quilvo/Managers/UiSelectableMapperManager.h"
#include "quilvo/Models/Path.h"
#include "quilvo/QuilvoInstaller.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "quilvo/customselectables/CustomButton.h"

using namespace QuilvoTest;
using CustomSelectables::CustomButton;
using Quilvo::Managers::UiSelectableMapperManager;

namespace {

using MainMenu = TestWindow<0, 1>;
using Other = TestWindow<1, 1>;
using Unregistered = TestWindow<2, 1>;

// Adds a container with three windows and three buttons to the widget fixture. The base class is
// built first, so the canvas already exists when the buttons are made on it.
class SelectableMapperTest : public WidgetFixture {
protected:
    engine::di::Context Context{{.Name = "scene"}};
    CustomButton& A = Make<CustomButton>("A", {0, 0});
    CustomButton& B = Make<CustomButton>("B", {200, 0});
    CustomButton& C = Make<CustomButton>("C", {400, 0});

    // Bus, Quilvo bindings and windows all go into the container before Run(). Tests can then
    // resolve the mapper and fire signals right away.
    SelectableMapperTest() {
        auto& c = Context.GetContainer();
        engine::di::SignalBusInstaller::Install(c);
        Quilvo::QuilvoInstaller(EWindowLayer::Local).InstallBindings(c);
        BindTestWindow<MainMenu, 0, 1>(c, &CanvasObject.GetTransform());
        BindTestWindow<Other, 1, 1>(c, &CanvasObject.GetTransform());
        BindTestWindow<Unregistered, 2, 1>(c, &CanvasObject.GetTransform());
        Context.Run();
    }
    // The destructor body runs before the members and the base class are destroyed, so the
    // buttons, canvas and event system still exist while the context shuts down.
    ~SelectableMapperTest() override { Context.Dispose(); }
    UiSelectableMapperManager& Mapper() { return Context.GetContainer().Resolve<UiSelectableMapperManager>(); }
    engine::di::SignalBus& Bus() { return Context.GetContainer().Resolve<engine::di::SignalBus>(); }
    template <class T>
    void Open() { Quilvo::Signals::OpenWindow<T>(Bus()); }
    void Back() { Quilvo::Signals::BackWindow(Bus()); }
};

// A is only the default of W0. The user moves to B, and B is what W0 gets back after W1 closes.
// The selection of C happens while W1 is current, so it must not overwrite what is kept for W0.
TEST_F(SelectableMapperTest, FocusRestoresTheWidgetSelectedLast) {
    Mapper().Register<MainMenu>(&A);
    Open<MainMenu>();
    EXPECT_EQ(Selected(), &A.GetGameObject());
    Events.SetSelectedGameObject(&B.GetGameObject()); // the user moves on
    Open<Other>();
    Events.SetSelectedGameObject(&C.GetGameObject()); // not tracked: Other never registered
    Back();
    EXPECT_EQ(Selected(), &B.GetGameObject());
    EXPECT_EQ(Mapper().Get("W0"), &B);
}

// B is the remembered widget when W1 opens, but it can no longer be used when W0 returns, so the
// registered default A is selected instead and Get() agrees.
TEST_F(SelectableMapperTest, NonInteractableOrDestroyedWidgetFallsBackToTheDefault) {
    Mapper().Register<MainMenu>(&A);
    Open<MainMenu>();
    Events.SetSelectedGameObject(&B.GetGameObject());
    Open<Other>();
    B.SetInteractable(false);
    Back();
    EXPECT_EQ(Selected(), &A.GetGameObject());
    EXPECT_EQ(Mapper().Get("W0"), &A);

    // The same fallback while W0 stays open: C is the current selection and is then destroyed at
    // once, without waiting for the end of the frame. Get() must give A and not a pointer to the
    // dead widget.
    Events.SetSelectedGameObject(&C.GetGameObject());
    engine::DestroyImmediate(C.GetGameObject());
    EXPECT_EQ(Mapper().Get("W0"), &A);
}

TEST_F(SelectableMapperTest, UnregisteredWindowSelectsNothingAndRegistrationErrorsChangeNothing) {
    Open<Unregistered>();
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(Mapper().Get("W2"), nullptr);
    // Caught by hand because the message is checked as well as the type.
    try {
        Mapper().ChangeCurrent("W2", &A);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The Window(W2) must be registered first");
    }
    Mapper().Register("W0", &A);
    // A second registration under a name in use throws and leaves the first widget, A, in place.
    EXPECT_THROW(Mapper().Register("W0", &B), std::invalid_argument);
    EXPECT_EQ(Mapper().Get("W0"), &A);
    // The entry was made with the string "W0" and is removed by type, so both forms lead to the
    // same key. Removing an unknown name does nothing.
    Mapper().Unregister<MainMenu>();
    Mapper().Unregister("never");
    EXPECT_EQ(Mapper().Get("W0"), nullptr);
}

// Empty parts between dots are skipped, so "..Menu...Play" still gives Menu and Play. After that
// exactly two names must remain: "Menu" has one, "a.b.c" has three, and "..." has none.
TEST(PathTest, ParsesTwoNamesAndRejectsOtherCounts) {
    for (const char* good : {"Menu.Play", "Menu..Play", ".Menu.Play.", "..Menu...Play"}) {
        const Quilvo::Models::Path path(good);
        EXPECT_EQ(path.Window, "Menu") << good;
        EXPECT_EQ(path.Element, "Play") << good;
    }
    for (const char* bad : {"Menu", "a.b.c", "", "..."}) {
        try {
            Quilvo::Models::Path path(bad);
            FAIL() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("[Path] Path to element not correct: ") + bad);
        }
    }
}

TEST(UiMapperManagerTest, FindsElementsOfTheActiveWindowOnly) {
    WindowWorld world;
    auto& c = world.Container();
    Quilvo::BindUiSignals(c, world.Layer);
    Quilvo::BindWindowsController<Quilvo::WindowsController>(c, world.Layer);
    BindTestWindow<MainMenu, 0, 1>(c, &world.Canvas.GetTransform());
    BindTestWindow<Other, 1, 1>(c, &world.Canvas.GetTransform());
    world.Run();
    auto& mapper = c.Resolve<Quilvo::Managers::UiMapperManager>();
    EXPECT_EQ(mapper.WindowData(), nullptr);
    // The element is added before W0 opens, so it is already in the view when the mapper takes up
    // that window.
    auto& view = c.Resolve<TestController<0, 0>>().GetView();
    auto& play = view.GetGameObject().CreateUiChild("play").AddComponent<NamedElement>("Play");
    Quilvo::Signals::OpenWindow<MainMenu>(world.Bus());
    mapper.Highlight("W0.Play");
    mapper.Reset("..W0.Play");
    EXPECT_EQ(play.Highlights, 1);
    EXPECT_EQ(play.Resets, 1);
    EXPECT_EQ(mapper.GetElementId("W0.Play"), play.GetGameObject().InstanceId());
    // An element of a window that is not current gives an empty id, while a missing name in the
    // current window throws out_of_range. A path with a single name fails earlier, in parsing.
    EXPECT_EQ(mapper.GetElementId("W1.Play"), std::nullopt);
    EXPECT_THROW(mapper.Highlight("W0.Missing"), std::out_of_range);
    EXPECT_THROW(mapper.Highlight("W0"), std::invalid_argument);
    EXPECT_EQ(c.Resolve<Quilvo::Interfaces::IWindowState>().CurrentWindowName(), "W0");

    auto& otherView = c.Resolve<TestController<1, 0>>().GetView();
    otherView.GetGameObject().CreateUiChild("x").AddComponent<NamedElement>("Same");
    otherView.GetGameObject().CreateUiChild("y").AddComponent<NamedElement>("Same");
    // Two elements with the same name in one view cannot be told apart, so opening W1 throws
    // through the bus to the caller. The mapper still holds the data of W0 afterwards.
    EXPECT_THROW(Quilvo::Signals::OpenWindow<Other>(world.Bus()), std::invalid_argument);
    EXPECT_EQ(mapper.WindowData()->Name(), "W0");
}

class RaycasterFilterTest : public WidgetFixture {};

TEST_F(RaycasterFilterTest, FilterAddsIdsAndBlockAllDropsEveryHit) {
    auto& one = Make<CustomButton>("one", {0, 0});
    auto& two = Make<CustomButton>("two", {200, 0});
    auto& three = Make<CustomButton>("three", {400, 0});
    auto& four = Make<CustomButton>("four", {600, 0});
    // Returns the name of the first hit at height 50, or an empty string for no hit. Buttons are
    // 100 pixels wide, so x = 250 is the middle of "two", which starts at 200.
    auto hit = [&](float x) -> std::string {
        engine::ui::PointerEventData data(&Events);
        data.Position = {x, 50};
        std::vector<engine::ui::RaycastResult> results;
        Events.RaycastAll(data, results);
        return results.empty() ? "" : results.front().GetObject()->Name();
    };
    Quilvo::Interfaces::IUiFilter& filter = *Raycaster;
    filter.SetFilter(std::vector<std::int32_t>{one.GetGameObject().InstanceId(), two.GetGameObject().InstanceId()});
    // A second filter adds to the first one instead of replacing it. All three ids pass, and
    // "four" stays blocked until the filter is dropped.
    filter.SetFilter(std::vector<std::int32_t>{three.GetGameObject().InstanceId()});
    EXPECT_EQ(hit(50), "one");
    EXPECT_EQ(hit(250), "two");
    EXPECT_EQ(hit(450), "three");
    EXPECT_EQ(hit(650), "");
    filter.DropFilter();
    EXPECT_EQ(hit(650), "four");

    // Block-all works even with no filter set. It is checked with a full click too, because a
    // press and release must not reach the button's listener until the block is lifted.
    int clicks = 0;
    four.onClick().AddListener([&] { ++clicks; });
    filter.SetBlockAll(true);
    EXPECT_EQ(hit(650), "");
    Click({650, 50});
    EXPECT_EQ(clicks, 0);
    filter.SetBlockAll(false);
    Click({650, 50});
    EXPECT_EQ(clicks, 1);
}

} // namespace
