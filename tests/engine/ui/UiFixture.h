#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace engine::ui::test {

// A scene with an event system fed by a hand-driven Input; one frame = BeginFrame, the change,
// the clock, the event system, then behaviours and the end of frame.
class UiFixture : public ::testing::Test {
protected:
    SceneManager Scenes;
    Input In;
    Scene& TheScene = Scenes.CreateScene("ui");
    EventSystem Events{Scenes, In};

    UiFixture() { In.SetViewportSize({1080, 1920}); }

    void Frame(const std::function<void(Input&)>& change = {}, double seconds = 1.0 / 60.0) {
        In.BeginFrame();
        if (change) change(In);
        Scenes.GetTime().Advance(seconds);
        Events.Process();
        Scenes.StartAndUpdateBehaviours();
        Scenes.EndOfFrame();
    }
    void MoveMouse(glm::vec2 p) { Frame([p](Input& in) { in.SetMousePosition(p); }); }
    void Press(glm::vec2 p) {
        Frame([p](Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(0, true);
        });
    }
    void Release(glm::vec2 p) {
        Frame([p](Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(0, false);
        });
    }
    void Navigate(ENavigation key) { Frame([key](Input& in) { in.PressNavigation(key); }); }

    // An overlay canvas (with a raycaster) as a root of the scene.
    Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        GameObject& go = TheScene.CreateUiObject(name);
        Canvas& canvas = go.AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        go.AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // A child rectangle anchored at the parent's bottom-left corner: `rect` in parent units.
    static GameObject& MakeRect(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        GameObject& go = parent.CreateUiChild(name);
        auto& rect = static_cast<RectTransform&>(go.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(min);
        return go;
    }
    static Image& MakeImage(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        return MakeRect(parent, name, min, size).AddComponent<Image>();
    }
    GameObject* HitAt(glm::vec2 p) {
        PointerEventData data(&Events);
        data.Position = p;
        std::vector<RaycastResult> results;
        Events.RaycastAll(data, results);
        return results.empty() ? nullptr : results.front().GetObject();
    }
};

} // namespace engine::ui::test
