/*
 * Builds a full-screen dark image and fades it in or out on request. SetActiveBack keeps a single
 * running fade, so a new request replaces the old one, and it reports the end through a callback.
 * FocusViewController relies on that callback to switch the canvas off once the image has faded
 * out.
 */
#include "screens/Focus/FocusView.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::Focus {

void FocusView::InjectFrom(engine::di::Container& container) {
    _tweens = &container.Resolve<engine::Application>().Tweens();
}

void FocusView::SetActiveBack(bool value, std::function<void()> onComplete) {
    _fade.Kill(false);
    // With nothing to fade, the callback runs at once, so a caller waiting for the end is not left
    // hanging.
    if (!image || !_tweens) {
        if (onComplete) onComplete();
        return;
    }
    _fade = engine::ui::FadeTo(*_tweens, *image, value ? ShownAlpha : 0.0f, FadeSeconds);
    _fade.SetLink(GetGameObject());
    // The callback is moved into the tween because it must outlive this call.
    _fade.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

engine::Template<FocusView> FocusView::MakeTemplate(engine::SceneManager& scenes) {
    return [&scenes](engine::Transform* parent) -> FocusView& {
        engine::GameObject& root = scenes.CreateObject(parent, "FocusView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<FocusView>();
        // The canvas sits on a child, so the controller can switch the layer off while the view's
        // own object stays active.
        engine::GameObject& layer = Common::MakeStretched(root, "focus canvas");
        view.canvas = &layer.AddComponent<engine::ui::Canvas>();
        // Sorts this canvas by its own order, 1, and not by its place in the parent canvas.
        view.canvas->OverrideSorting = true;
        view.canvas->SetSortingOrder(1);
        engine::GameObject& dark = Common::MakeStretched(layer, "image");
        view.image = &dark.AddComponent<engine::ui::Image>();
        // Alpha starts at 0, so the first fade-in begins from a clear screen.
        view.image->SetColor({0.02f, 0.03f, 0.08f, 0.0f});
        view.image->RaycastTarget = true; // the darkness takes the taps meant for what it covers
        return view;
    };
}

} // namespace Screens::Focus
