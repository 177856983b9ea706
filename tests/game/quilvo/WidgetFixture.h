/*
 * Lets a test place widgets at known pixels and play user input one frame at a time. The mouse,
 * click and key helpers all go through Frame(), so input reaches a widget by way of the event
 * system, as it would in a running scene.
 */
#pragma once
// A scene with an overlay canvas and an event system fed by a hand-driven input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "quilvo/CustomGraphicRaycaster.h"

namespace QuilvoTest {

class WidgetFixture : public ::testing::Test {
protected:
    // Scenes and In come before Events, which is built from both.
    engine::SceneManager Scenes;
    engine::Input In;
    engine::Scene& TheScene = Scenes.CreateScene("ui");
    engine::ui::EventSystem Events{Scenes, In};
    engine::GameObject& CanvasObject = TheScene.CreateUiObject("canvas");
    Quilvo::CustomGraphicRaycaster* Raycaster = nullptr;

    WidgetFixture() {
        In.SetViewportSize({1080, 1920});
        CanvasObject.AddComponent<engine::ui::Canvas>();
        Raycaster = &CanvasObject.AddComponent<Quilvo::CustomGraphicRaycaster>();
    }

    // Runs one frame. The change is applied after BeginFrame(), so it counts as input of this
    // frame, and before the event system processes it. Behaviours update after that, and the end
    // of the frame comes last.
    void Frame(const std::function<void(engine::Input&)>& change = {}, double seconds = 1.0 / 60.0) {
        In.BeginFrame();
        if (change) change(In);
        Scenes.GetTime().Advance(seconds);
        Events.Process();
        Scenes.StartAndUpdateBehaviours();
        Scenes.EndOfFrame();
    }
    void MoveMouse(glm::vec2 p) { Frame([p](engine::Input& in) { in.SetMousePosition(p); }); }
    // Takes two frames at the same point, one with the button down and one with it up, so the
    // event system sees a press and then a release.
    void Click(glm::vec2 p) {
        Frame([p](engine::Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(0, true);
        });
        Frame([p](engine::Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(0, false);
        });
    }
    void Key(engine::ENavigation key) { Frame([key](engine::Input& in) { in.PressNavigation(key); }); }

    // A widget T on an image at `min` (pixels from the bottom-left) of `size`.
    template <class T>
    T& Make(const std::string& name, glm::vec2 min, glm::vec2 size = {100, 100}) {
        engine::GameObject& go = CanvasObject.CreateUiChild(name);
        // With anchors and pivot all at the bottom-left corner, the anchored position is that
        // corner's offset in pixels. A widget at {200, 0} of the default size covers x from 200 to
        // 300.
        auto& rect = static_cast<engine::RectTransform&>(go.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(min);
        // The image gives the raycaster a graphic to hit, and it is in place before the widget is
        // added.
        go.AddComponent<engine::ui::Image>();
        return go.AddComponent<T>();
    }
    engine::GameObject* Selected() const { return Events.CurrentSelectedGameObject(); }
};

} // namespace QuilvoTest
