/*
 * Builds the touch area as a full-parent object that draws nothing visible but can be hit by
 * pointer raycasts.
 */
#include "screens/TouchPad/TouchpadView.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"

namespace Screens::TouchPad {

engine::Template<TouchpadView> TouchpadView::MakeTemplate(engine::SceneManager& scenes) {
    return [&scenes](engine::Transform* parent) -> TouchpadView& {
        engine::GameObject& root = scenes.CreateObject(parent, "TouchpadView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        // The image gives the raycast something to hit; its clear colour keeps it unseen. The view
        // sits on the same object, where the events for that hit arrive.
        auto& area = root.AddComponent<engine::ui::Image>();
        area.SetColor(engine::Colors::Clear);
        area.RaycastTarget = true;
        return root.AddComponent<TouchpadView>();
    };
}

} // namespace Screens::TouchPad
