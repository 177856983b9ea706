#pragma once
// The demo's screens: a main menu, a settings window and an "about" pop-up, each a window of the
// framework with one controller and one view.
#include <functional>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "quilvo/Abstracts/UiController.h"
#include "quilvo/Abstracts/UiView.h"
#include "quilvo/Interfaces/IDefaultSelectable.h"
#include "quilvo/Interfaces/INoneBack.h"
#include "quilvo/Interfaces/IPopUp.h"
#include "quilvo/WindowBase.h"
#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomSlider.h"
#include "quilvo/customselectables/CustomToggle.h"
#include "quilvo/customselectables/CustomToggleGroup.h"

namespace demo {

// What the screens may ask of the program.
struct DemoActions {
    std::function<void()> Quit;
};

class MenuView : public Quilvo::Abstracts::UiView {
public:
    CustomSelectables::CustomButton* Settings = nullptr;
    CustomSelectables::CustomButton* About = nullptr;
    CustomSelectables::CustomButton* Quit = nullptr;
};

class SettingsView : public Quilvo::Abstracts::UiView {
public:
    CustomSelectables::CustomToggleGroup* Difficulty = nullptr;
    CustomSelectables::CustomToggle* Easy = nullptr;
    CustomSelectables::CustomSlider* Volume = nullptr;
    CustomSelectables::CustomButton* About = nullptr;
    CustomSelectables::CustomButton* Back = nullptr;
};

class AboutView : public Quilvo::Abstracts::UiView {
public:
    CustomSelectables::CustomButton* Close = nullptr;
};

class MenuController : public Quilvo::Abstracts::UiController<MenuView>, public Quilvo::Interfaces::IDefaultSelectable {
public:
    using Inject = engine::di::Args<MenuView&, engine::di::SignalBus&, DemoActions&>;
    MenuController(MenuView& view, engine::di::SignalBus& bus, DemoActions& actions);
    CustomSelectables::CustomSelectable* DefaultSelectable() const override { return View.Settings; }
};

class SettingsController : public Quilvo::Abstracts::UiController<SettingsView>, public Quilvo::Interfaces::IDefaultSelectable {
public:
    using Inject = engine::di::Args<SettingsView&, engine::di::SignalBus&>;
    SettingsController(SettingsView& view, engine::di::SignalBus& bus);
    CustomSelectables::CustomSelectable* DefaultSelectable() const override { return View.Easy; }
};

class AboutController : public Quilvo::Abstracts::UiController<AboutView>, public Quilvo::Interfaces::IDefaultSelectable {
public:
    using Inject = engine::di::Args<AboutView&, engine::di::SignalBus&>;
    AboutController(AboutView& view, engine::di::SignalBus& bus);
    CustomSelectables::CustomSelectable* DefaultSelectable() const override { return View.Close; }
};

// Each window registers its controller's default widget with the selectable mapper, so keyboard
// and pad focus land on a widget whenever the window gets the focus.
class MenuWindow : public Quilvo::WindowBase, public Quilvo::Interfaces::INoneBack {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "MainMenu";
};

class SettingsWindow : public Quilvo::WindowBase {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "Settings";
};

class AboutPopUp : public Quilvo::WindowBase, public Quilvo::Interfaces::IPopUp {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "About";
};

// Binds the three windows with their controllers and views (views made under `canvas`).
void BindDemoScreens(engine::di::Container& container, engine::Transform& canvas);

} // namespace demo
