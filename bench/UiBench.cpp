/*
 * Times one frame of UI pointer handling over a grid of buttons. The fixture builds the scene, the
 * input state and the event system once; each iteration then starts an input frame, moves the
 * mouse, sometimes changes the button state, advances the scene clock and lets the event system
 * process the result. Clicks are counted through listeners that point back at the fixture.
 */
#include <benchmark/benchmark.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The cast is unchecked, so the object must carry a RectTransform; those passed here come from
// CreateUiChild.
RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.GetTransform()); }

// 200 buttons (an image, a button and a text label each) in 20 rows on a scaled overlay canvas; the mouse sweeps across them, pressing now and then.
struct TwoHundredWidgets {
    SceneManager scenes;
    Input input;
    // Built from the two members above, so it has to be declared after them.
    EventSystem events{scenes, input};
    int clicks = 0;

    explicit TwoHundredWidgets(bool layoutGroups) {
        input.SetViewportSize({1080, 1920});
        Scene& scene = scenes.CreateScene("bench");
        GameObject& root = scene.CreateUiObject("canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>();
        root.AddComponent<GraphicRaycaster>();
        for (int row = 0; row < 20; ++row) {
            GameObject& line = root.CreateUiChild("row");
            Rect(line).SetAnchorMin({0, 1});
            Rect(line).SetAnchorMax({1, 1});
            Rect(line).SetPivot({0.5f, 1});
            Rect(line).SetSizeDelta({0, 90});
            // The pivot and anchors are at the top edge, so y is the offset down from it: row 0 at
            // -20, row 19 at -1825. The step of 95 leaves 5 between rows 90 high.
            Rect(line).SetAnchoredPosition({0, -20.0f - 95.0f * row});
            line.AddComponent<ui::Image>().SetColor({0, 0, 0, 0.3f});
            if (layoutGroups) {
                auto& layout = line.AddComponent<HorizontalLayoutGroup>();
                layout.Spacing = 8;
                layout.Padding = {.Left = 10, .Right = 10, .Top = 5, .Bottom = 5};
            }
            for (int col = 0; col < 10; ++col) {
                GameObject& widget = line.CreateUiChild("button");
                Rect(widget).SetSizeDelta({96, 80});
                // x runs from -486 to 450; the step of 104 is the width of 96 plus the same gap of
                // 8 that the layout group uses.
                Rect(widget).SetAnchoredPosition({-486.0f + 104.0f * col, 0});
                widget.AddComponent<ui::Image>();
                // The listener captures this, so the fixture must stay where it was built.
                widget.AddComponent<Button>().OnClick().AddListener([this] { ++clicks; });
                GameObject& label = widget.CreateUiChild("label");
                Rect(label).SetAnchorMin({0, 0});
                Rect(label).SetAnchorMax({1, 1});
                Rect(label).SetSizeDelta({0, 0});
                Text& text = label.AddComponent<Text>();
                text.SetText("Go");
                // The label covers its whole button, so it is taken out of pointer hit testing.
                text.RaycastTarget = false;
            }
        }
    }
};

// Arg 1: the rows are horizontal layout groups (laid out again every frame); 0: placed by hand.
void BM_EventSystemFrame200Widgets(benchmark::State& state) {
    TwoHundredWidgets ui(state.range(0) != 0);
    long long frame = 0;
    for (auto _ : state) {
        ui.input.BeginFrame();
        // The position wraps within the viewport: frame 30 gives x = 1110 % 1080 = 30 and y = 1920
        // - 330 = 1590.
        const float x = static_cast<float>((frame * 37) % 1080);
        const float y = 1920.0f - static_cast<float>((frame * 11) % 1920);
        ui.input.SetMousePosition({x, y});
        // Pressed on frames 0, 30, 60 and released two frames later, while the mouse keeps moving.
        if (frame % 30 == 0) ui.input.SetMouseButton(0, true);
        if (frame % 30 == 2) ui.input.SetMouseButton(0, false);
        ui.scenes.GetTime().Advance(1.0 / 60.0);
        ui.events.Process();
        ++frame;
    }
    benchmark::DoNotOptimize(ui.clicks);
}
BENCHMARK(BM_EventSystemFrame200Widgets)->Arg(1)->Arg(0);

} // namespace
