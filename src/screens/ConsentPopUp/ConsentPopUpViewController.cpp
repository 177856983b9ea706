/*
 * Runs the question from signal to answer. ONNext stores the callback and the title, OnShow fades
 * the view in and unblocks it, and a button click reaches Confirm, which fades it out and reports.
 * Both fades share one sequence, made by StartSequence, so starting either one ends the other.
 * Input stays blocked from the start of a fade until the showing has settled.
 */
#include "screens/ConsentPopUp/ConsentPopUpViewController.h"

#include <stdexcept>

#include "engine/rx/Lifetime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/CustomUIComponentExtensions.h"
#include "game/signals/SignalQuestionChoice.h"

namespace Screens::ConsentPopUp {

void ConsentPopUpViewController::Initialize() {
    _signalBus.SubscribeUntilDestroyed<Signals::SignalQuestionChoice>(
        View.GetGameObject(), [this](const Signals::SignalQuestionChoice& signal) { ONNext(signal); });
    auto onClick = [this](CustomSelectables::CustomButton* button, bool answer) {
        // A view without one of the buttons is accepted; that answer just cannot be clicked.
        if (!button) return;
        auto clicks = Common::CustomUIComponentExtensions::OnClickAsObservable(*button);
        // The subscription is tied to the button's object and also held in _subscriptions, so it
        // ends with whichever goes first.
        _subscriptions.Add(engine::rx::AddTo(clicks->Subscribe([this, answer](const engine::rx::Unit&) { Confirm(answer); }),
                                             button->GetGameObject()));
    };
    onClick(View.No, false);
    onClick(View.Yes, true);
}

void ConsentPopUpViewController::ONNext(const Signals::SignalQuestionChoice& signal) {
    // Replaces the earlier callback, so an answer goes to the latest question received.
    _onComplete = signal.Action;
    if (View.Title) View.Title->SetText(signal.Title);
}

void ConsentPopUpViewController::ClearSelection() {
    if (!View.Scenes()) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::ForScenes(*View.Scenes()))
        events->SetSelectedGameObject(nullptr);
}

void ConsentPopUpViewController::SetBlocked(bool blocked) {
    if (View.blockMouse) View.blockMouse->SetActive(blocked);
}

// Returns the sequence with only the fade in it; callers append what must happen after the fade.
// Throws if the view was not injected or has no canvas group.
engine::tween::Sequence ConsentPopUpViewController::StartSequence(float alpha) {
    engine::tween::TweenManager* tweens = View.Tweens();
    if (!tweens || !View.canvasGroup) throw std::logic_error("[ConsentPopUpViewController] The view is not set up");
    // A showing that interrupts an answer (or the reverse) takes over from where the fade is.
    _sequence.Kill();
    _sequence = tweens->CreateSequence();
    _sequence.Append(engine::ui::FadeTo(*tweens, *View.canvasGroup, alpha, FadeSeconds));
    // Links the sequence to the view's object, as its callbacks use the view.
    _sequence.SetLink(View.GetGameObject());
    return _sequence;
}

void ConsentPopUpViewController::OnShow() {
    UiController::OnShow();
    ClearSelection();
    SetBlocked(true);
    // "No" becomes selectable by the code 0.5 s after the start: 0.2 s of fade plus 0.3 s of
    // settling.
    StartSequence(1.0f).AppendInterval(SettleSeconds).AppendCallback([this] {
        SetBlocked(false);
        if (!View.No) return;
        if (View.Scenes())
            if (engine::ui::EventSystem* events = engine::ui::EventSystem::ForScenes(*View.Scenes()))
                events->SetSelectedGameObject(&View.No->GetGameObject());
        // Called directly as well, so "No" gets its select handling even when no event system was
        // found.
        View.No->OnSelect(nullptr);
    });
}

void ConsentPopUpViewController::Confirm(bool value) {
    ClearSelection();
    // Blocked before the fade begins, so a second tap cannot land on either button while the
    // answer is pending.
    SetBlocked(true);
    StartSequence(0.0f).AppendCallback([this, value] {
        if (_onComplete) _onComplete(value);
        // Set before the back request, because HasBack would otherwise still refuse the step on
        // the first answer.
        _canBack = true;
        Quilvo::Signals::BackWindow(_signalBus, Quilvo::Signals::EWindowLayer::Local);
    });
}

} // namespace Screens::ConsentPopUp
