#pragma once
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"
#include "quilvo/Interfaces/IUiController.h"
#include "quilvo/Window.h"

namespace Quilvo {

// A window made of controllers. Concrete windows return a fixed Name() and add their controllers
// in AddControllers(), in display order: the controller added first gets order 0 and is drawn on
// top of the others.
//
// The context builds each window once and then calls InjectFrom(container) exactly once, which
// keeps the container and runs AddControllers() (BindWindow in UiBindExtensions.h does both).
// Controllers are the context's single instances; the window borrows them.
class WindowBase : public Window, public engine::di::IInjectable {
public:
    void SetState(const Models::UiWindowState& state) override;
    void Back() override;
    std::vector<Interfaces::IUiElement*> GetUiElements() const override;

    // False as soon as one controller implementing ICheckWindowBack refuses.
    bool HasBack() const;

    // Throws std::logic_error when called a second time.
    void InjectFrom(engine::di::Container& container) final;

    const std::vector<Interfaces::IUiController*>& Controllers() const { return _controllers; }

protected:
    virtual void AddControllers() = 0;

    template <class TController>
    TController& AddController() {
        static_assert(std::is_base_of_v<Interfaces::IUiController, TController>, "a controller implements IUiController");
        TController& controller = RequireContainer().Resolve<TController>();
        _controllers.push_back(&controller);
        return controller;
    }
    template <class TController>
    void AddController(TController*& uiController) {
        uiController = &AddController<TController>();
    }

    engine::di::Container* _container = nullptr;

private:
    engine::di::Container& RequireContainer() const;
    void ProcessState();

    std::vector<Interfaces::IUiController*> _controllers;
};

} // namespace Quilvo
