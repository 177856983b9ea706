/*
 * Builds the black screen's object: an image stretched over its parent with the view beside it,
 * joined by a callback that carries each colour change from the view to the image.
 */
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "screens/BlackScreen/BlackScreenView.h"

namespace Screens::BlackScreen {

engine::Template<BlackScreenView> BlackScreenView::MakeTemplate(engine::SceneManager& scenes) {
    return [&scenes](engine::Transform* parent) -> BlackScreenView& {
        engine::GameObject& root = scenes.CreateObject(parent, "BlackScreenView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = root.AddComponent<engine::ui::Image>();
        image.RaycastTarget = true;
        auto& view = root.AddComponent<BlackScreenView>();
        // ApplyColor is not set yet, so the starting colour is copied by hand.
        image.SetColor(view.Color());
        // Holds a Ref instead of a plain pointer, so a colour change after the image is gone does
        // nothing.
        view.ApplyColor = [ref = engine::Ref<engine::ui::Image>(&image)](const glm::vec4& color) {
            if (engine::ui::Image* alive = ref.Get()) alive->SetColor(color);
        };
        return view;
    };
}

} // namespace Screens::BlackScreen
