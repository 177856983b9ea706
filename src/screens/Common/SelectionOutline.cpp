/*
 * Every frame Follow matches the ring to the current selection, and Update then sets the ring's
 * alpha from a sine wave. The ring is built as a child of the selected widget, so it moves with it
 * and is rebuilt only when the selection changes or the ring is gone. Target and ring are held
 * through Refs, because either can be destroyed elsewhere between frames.
 */
#include "screens/Common/SelectionOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::Common {

namespace {
constexpr float PulsePerSecond = 1.6f;
}

void SelectionOutline::Update() {
    engine::Scene* scene = GetGameObject().GetScene();
    engine::ui::EventSystem* events = scene ? engine::ui::EventSystem::ForScenes(scene->Manager()) : nullptr;
    Follow(events ? events->CurrentSelectedGameObject() : nullptr);
    if (auto* ring = _ring.Get()) {
        const double t = scene->Manager().GetTime().UnscaledTime();
        // The wave runs from 0 to 1, so alpha swings between 0.75 and 1; at 1.6 pulses a second
        // one swing takes 0.625 s.
        const float wave = 0.5f + 0.5f * static_cast<float>(std::sin(t * 2.0 * 3.14159265 * PulsePerSecond));
        if (auto* image = ring->GetComponent<engine::ui::Image>()) {
            engine::Color color = Palette::Gold;
            color.a = 0.75f + 0.25f * wave;
            image->SetColor(color);
        }
    }
}

void SelectionOutline::Follow(engine::GameObject* selected) {
    // A selected object whose ring has vanished falls through here and gets a new one.
    if (selected == _target.Get() && (_ring.Get() || !selected)) return;
    if (engine::GameObject* old = _ring.Get()) engine::Destroy(*old);
    _ring = nullptr;
    _target = selected;
    if (!selected) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&selected->GetTransform());
    if (!rect) return;
    // A 340 x 150 button gets a 368 x 190 ring of radius 70. Shifted down by 6, it shows 14 units
    // above the face and 26 below, which is 14 past the lip.
    const glm::vec2 size = rect->GetRect().Size();
    // The big buttons' lip hangs 12 units below the face: the ring takes it in.
    engine::ui::Image& ring = MakePanel(*selected, "focus ring", {0.5f, 0.5f}, {0.0f, -6.0f},
                                       size + glm::vec2(2.0f * Gap, 2.0f * Gap + 12.0f), Palette::Gold,
                                       std::min(size.y * 0.5f, 56.0f) + Gap);
    ring.RaycastTarget = false;
    ring.GetGameObject().GetTransform().SetAsFirstSibling();
    _ring = &ring.GetGameObject();
}

// The ring hangs under the selected widget, not under this object, so it has to be destroyed
// explicitly.
void SelectionOutline::OnDestroy() {
    if (engine::GameObject* ring = _ring.Get()) engine::Destroy(*ring);
}

SelectionOutline& MakeSelectionOutline(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.KeptScene().CreateGameObject("SelectionOutline");
    return object.AddComponent<SelectionOutline>();
}

} // namespace Screens::Common
