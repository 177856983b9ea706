/*
 * Builds the object trees of three screens and turns their button clicks into window changes. Each
 * builder makes a stretched root under the canvas, fills it with widgets and stores in its view
 * the ones a controller needs. The controllers then attach click listeners that open or leave
 * windows through the signal bus, without knowing one another. AddControllers creates a window's
 * controller and registers its default widget, and BindDemoScreens enters views, controllers and
 * windows in the container.
 */
#include "DemoScreens.h"

#include "DemoWidgets.h"
#include "quilvo/Managers/ISelectableMapper.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "quilvo/UiBindExtensions.h"

namespace demo {

using namespace engine;
using namespace engine::ui;
using engine::di::SignalBus;
using Quilvo::Signals::BackWindow;
using Quilvo::Signals::OpenWindow;

namespace {
// Fills the whole root of the menu and settings views; at alpha 1 it covers what is drawn beneath,
// unlike the pop-up's 0.45.
const Color kBackdrop{0.09f, 0.10f, 0.14f, 1.0f};
const Color kPanel{0.14f, 0.16f, 0.22f, 1.0f};
const Color kPopUp{0.24f, 0.20f, 0.32f, 1.0f};
const Color kTitle{1.0f, 0.86f, 0.55f, 1.0f};

template <class TView>
TView& MakeView(Transform* parent, const std::string& name) {
    GameObject& root = MakeStretched(parent->GetGameObject(), name);
    return root.AddComponent<TView>();
}

MenuView& BuildMenu(Transform* parent) {
    MenuView& view = MakeView<MenuView>(parent, "menu view");
    GameObject& root = view.GetGameObject();
    root.AddComponent<Image>().SetColor(kBackdrop);
    Image& panel = MakePanel(root, "panel", {0, 0}, {520, 470}, kPanel);
    GameObject& p = panel.GetGameObject();
    // Offsets run from the panel's centre with y upwards: the title at 165, 70 high, ends at 200,
    // inside the panel's top edge at 235.
    MakeLabel(MakeRect(p, "title", {0, 165}, {480, 70}), "Pip Path", 52.0f, kTitle).Bold = true;
    view.Settings = &MakeButton(p, "Settings", {0, 60});
    view.About = &MakeButton(p, "About", {0, -30});
    view.Quit = &MakeButton(p, "Quit", {0, -120});
    MakeLabel(MakeRect(root, "hint", {0, -300}, {1200, 40}), "Arrows move, Enter submits, Escape goes back", 24.0f,
              {0.6f, 0.64f, 0.72f, 1.0f});
    return view;
}

SettingsView& BuildSettings(Transform* parent) {
    SettingsView& view = MakeView<SettingsView>(parent, "settings view");
    GameObject& root = view.GetGameObject();
    root.AddComponent<Image>().SetColor(kBackdrop);
    Image& panel = MakePanel(root, "panel", {0, 0}, {760, 520}, kPanel);
    GameObject& p = panel.GetGameObject();
    MakeLabel(MakeRect(p, "title", {0, 200}, {700, 70}), "Settings", 48.0f, kTitle).Bold = true;
    MakeLabel(MakeRect(p, "difficulty", {0, 125}, {700, 40}), "Difficulty", 28.0f);
    GameObject& groupObject = MakeRect(p, "difficulty group", {0, 60}, {680, 70});
    view.Difficulty = &groupObject.AddComponent<CustomSelectables::CustomToggleGroup>();
    view.Easy = &MakeToggle(groupObject, "Easy", {-220, 0});
    auto& normal = MakeToggle(groupObject, "Normal", {0, 0});
    auto& hard = MakeToggle(groupObject, "Hard", {220, 0});
    // The view keeps Easy because the controller offers it as the default widget; the other two
    // toggles are only tied in through the group.
    for (auto* toggle : {view.Easy, &normal, &hard}) toggle->SetGroup(view.Difficulty);
    MakeLabel(MakeRect(p, "volume", {0, -20}, {700, 40}), "Volume", 28.0f);
    view.Volume = &MakeSlider(p, {-40, -75}, {460, 24});
    // The upper limit is raised to 10 before the value is set, so that 7 lies below it when it
    // arrives.
    view.Volume->SetMaxValue(10.0f);
    view.Volume->SetWholeNumbers(true);
    view.Volume->SetValue(7.0f);
    view.About = &MakeButton(p, "About", {-170, -185}, {280, 64});
    view.Back = &MakeButton(p, "Back", {170, -185}, {280, 64});
    return view;
}

AboutView& BuildAbout(Transform* parent) {
    AboutView& view = MakeView<AboutView>(parent, "about view");
    GameObject& root = view.GetGameObject();
    root.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.45f}); // dims the window below
    Image& panel = MakePanel(root, "panel", {0, 0}, {560, 300}, kPopUp);
    GameObject& p = panel.GetGameObject();
    MakeLabel(MakeRect(p, "title", {0, 95}, {520, 60}), "About", 42.0f, kTitle).Bold = true;
    MakeLabel(MakeRect(p, "text", {0, 20}, {500, 80}), "A window framework demo: two windows and a pop-up.", 26.0f);
    view.Close = &MakeButton(p, "Close", {0, -90}, {240, 60});
    return view;
}
} // namespace

MenuController::MenuController(MenuView& view, SignalBus& bus, DemoActions& actions) : UiController(view) {
    View.Settings->onClick().AddListener([&bus] { OpenWindow<SettingsWindow>(bus); });
    View.About->onClick().AddListener([&bus] { OpenWindow<AboutPopUp>(bus); });
    // Tested at click time, since calling an empty std::function throws. The reference also lets a
    // Quit assigned after construction take effect, but actions must outlive the button.
    View.Quit->onClick().AddListener([&actions] {
        if (actions.Quit) actions.Quit();
    });
}

SettingsController::SettingsController(SettingsView& view, SignalBus& bus) : UiController(view) {
    View.About->onClick().AddListener([&bus] { OpenWindow<AboutPopUp>(bus); });
    View.Back->onClick().AddListener([&bus] { BackWindow(bus); });
}

// Both other screens can open this pop-up, so Close sends BackWindow instead of naming a window to
// return to.
AboutController::AboutController(AboutView& view, SignalBus& bus) : UiController(view) {
    View.Close->onClick().AddListener([&bus] { BackWindow(bus); });
}

namespace {
// DefaultSelectable() reads a view field, so the builder must have filled the view before this
// runs.
template <class TController>
void RegisterDefault(Quilvo::WindowBase& window, TController& controller, engine::di::Container& container) {
    container.Resolve<Quilvo::Managers::ISelectableMapper>().Register(window.Name(), controller.DefaultSelectable());
}
} // namespace

void MenuWindow::AddControllers() { RegisterDefault(*this, AddController<MenuController>(), *_container); }
void SettingsWindow::AddControllers() { RegisterDefault(*this, AddController<SettingsController>(), *_container); }
void AboutPopUp::AddControllers() { RegisterDefault(*this, AddController<AboutController>(), *_container); }

// The controllers' Inject lists also ask for a SignalBus and, for the menu, DemoActions; neither
// is bound here, so the container must get them elsewhere.
void BindDemoScreens(engine::di::Container& container, Transform& canvas) {
    Quilvo::BindUiView<MenuController, MenuView>(container, BuildMenu, &canvas);
    Quilvo::BindUiView<SettingsController, SettingsView>(container, BuildSettings, &canvas);
    Quilvo::BindUiView<AboutController, AboutView>(container, BuildAbout, &canvas);
    Quilvo::BindWindow<MenuWindow>(container);
    Quilvo::BindWindow<SettingsWindow>(container);
    Quilvo::BindWindow<AboutPopUp>(container);
}

} // namespace demo
