#pragma once
#include <optional>
#include <type_traits>
#include <vector>

#include "quilvo/Interfaces/IUiController.h"
#include "quilvo/Interfaces/IUiView.h"
#include "quilvo/Models/UiControllerState.h"

namespace Quilvo::Abstracts {

// The logic of one view of a window, with a stack of the states its window gave it.
//
// Driven by WindowBase: SetState (all controllers), then ProcessStateOrder (all), then
// ProcessState (all); Back likewise. SetState and Back only choose the current state;
// ProcessState applies it, showing or hiding the view and calling the hooks only on a change:
// View.Show / View.Hide, then OnShow / OnHide, then OnHasFocus. The draw order is applied again
// by every ProcessStateOrder of an active state.
//
// The view is the context's single instance of T, borrowed; subclasses receive it in their
// constructor (declare it first in their Inject list) and pass it here.
template <class T>
class UiController : public Interfaces::IUiController {
    static_assert(std::is_base_of_v<Interfaces::IUiView, T>, "a controller's view implements IUiView");

public:
    explicit UiController(T& view) : View(view) {}

    bool IsActive() const final { return _isActive; }
    bool InFocus() const final { return _inFocus; }

    void SetState(const Models::UiControllerState& state) final {
        _currentState = state;
        _states.push_back(state);
    }

    void ProcessStateOrder() final {
        if (_currentState && _currentState->IsActive()) SetOrder(_currentState->Order());
    }

    void ProcessState() final {
        const Models::UiControllerState state = _currentState.value_or(_defaultState);
        if (_isActive != state.IsActive()) {
            _isActive = state.IsActive();
            if (_isActive) Show();
            else Hide();
        }
        if (_inFocus != state.InFocus()) {
            _inFocus = state.InFocus();
            OnHasFocus(_inFocus);
        }
    }

    // Drops the current state and returns to the one below it; to the default (hidden, not
    // focused, order 0) when there is none.
    void Back() final {
        if (!_states.empty()) _states.pop_back();
        if (!_states.empty()) {
            const Models::UiControllerState previous = _states.back();
            _states.pop_back();
            SetState(previous);
        } else {
            _currentState = _defaultState;
        }
    }

    std::vector<Interfaces::IUiElement*> GetUiElements() const final { return View.GetUiElements(); }

    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnHasFocus(bool inFocus) { (void)inFocus; }

    // The states given and not yet taken back, oldest first.
    const std::vector<Models::UiControllerState>& States() const { return _states; }

protected:
    T& View;

private:
    void Show() {
        View.Show();
        OnShow();
    }
    void Hide() {
        View.Hide();
        OnHide();
    }
    void SetOrder(int index) { View.SetOrder(index); }

    std::vector<Models::UiControllerState> _states;
    const Models::UiControllerState _defaultState{false, false, 0};
    std::optional<Models::UiControllerState> _currentState;
    bool _isActive = false;
    bool _inFocus = false;
};

} // namespace Quilvo::Abstracts
