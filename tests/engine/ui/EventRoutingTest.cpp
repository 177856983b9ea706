#include "UiFixture.h"
#include "Recorder.h"

namespace engine::ui::test {
namespace {

using Log = std::vector<std::string>;

// A panel with a button on it and a label inside the button (the label handles nothing), and a
// second panel beside it.
class EventRoutingTest : public UiFixture {
protected:
    Log Events_;
    GameObject* Panel = nullptr;
    GameObject* Button = nullptr;
    GameObject* Label = nullptr;
    GameObject* Other = nullptr;

    EventRoutingTest() {
        Canvas& canvas = MakeCanvas();
        Panel = &MakeImage(canvas.GetGameObject(), "panel", {0, 0}, {400, 400}).GetGameObject();
        Button = &MakeImage(*Panel, "button", {100, 100}, {200, 100}).GetGameObject();
        Label = &MakeImage(*Button, "label", {10, 10}, {50, 50}).GetGameObject();
        Other = &MakeImage(canvas.GetGameObject(), "other", {500, 0}, {200, 200}).GetGameObject();
        for (GameObject* o : {Panel, Button, Other}) o->AddComponent<Recorder>(Events_);
    }
    Log Take() { return std::exchange(Events_, {}); }
};

TEST_F(EventRoutingTest, EnterAndExitWalkToTheCommonAncestor) {
    MoveMouse({50, 50});
    EXPECT_EQ(Take(), (Log{"panel:enter"}));
    MoveMouse({150, 150});
    EXPECT_EQ(Take(), (Log{"button:enter"}));
    MoveMouse({115, 115}); // the label: still inside the button, nothing new
    EXPECT_EQ(Take(), Log{});
    EXPECT_TRUE(Events.IsPointerOverGameObject());
    MoveMouse({600, 100});
    EXPECT_EQ(Take(), (Log{"button:exit", "panel:exit", "other:enter"}));
    MoveMouse({1000, 1000});
    EXPECT_EQ(Take(), (Log{"other:exit"}));
    EXPECT_FALSE(Events.IsPointerOverGameObject());
}

TEST_F(EventRoutingTest, PressOnAChildGoesToTheFirstHandlerAbove) {
    MoveMouse({115, 115});
    Take();
    Press({115, 115});
    EXPECT_EQ(Take(), (Log{"button:down", "button:potential"}));
    Release({115, 115});
    EXPECT_EQ(Take(), (Log{"button:up", "button:click1"}));
    // A second click soon after counts as a double click.
    Press({115, 115});
    Release({115, 115});
    EXPECT_EQ(Take(), (Log{"button:down", "button:potential", "button:up", "button:click2"}));
}

TEST_F(EventRoutingTest, ReleaseElsewhereIsNoClick) {
    Press({150, 150});
    Take();
    Release({50, 50}); // over the panel: up goes to the pressed button, no click
    EXPECT_EQ(Take(), (Log{"button:exit", "button:up"}));
}

TEST_F(EventRoutingTest, DragBeginsPastTheThreshold) {
    Press({150, 150});
    Take();
    Frame([](Input& in) { in.SetMousePosition({155, 150}); }); // 5 px: below the 10 px threshold
    EXPECT_EQ(Take(), Log{});
    Frame([](Input& in) { in.SetMousePosition({170, 150}); });
    EXPECT_EQ(Take(), (Log{"button:begin", "button:drag"}));
    Frame([](Input& in) { in.SetMousePosition({600, 100}); });
    EXPECT_EQ(Take(), (Log{"button:exit", "panel:exit", "other:enter", "button:drag"}));
    Release({600, 100});
    // The release ends the drag over "other": a drop there, no click on the button.
    EXPECT_EQ(Take(), (Log{"button:up", "other:drop", "button:end"}));
}

TEST_F(EventRoutingTest, PotentialDragHandlerCanSkipTheThreshold) {
    Button->GetComponent<Recorder>()->NoThreshold = true;
    Press({150, 150});
    Take();
    Frame([](Input& in) { in.SetMousePosition({151, 150}); });
    EXPECT_EQ(Take(), (Log{"button:begin", "button:drag"}));
}

TEST_F(EventRoutingTest, DisabledHandlersAreSkippedAndClickOnlyHandlersTakeThePress) {
    Button->GetComponent<Recorder>()->SetEnabled(false);
    Press({150, 150});
    EXPECT_EQ(Take(), (Log{"panel:enter", "panel:down", "panel:potential"}));
    Release({150, 150});
    EXPECT_EQ(Take(), (Log{"panel:up", "panel:click1"}));

    GameObject& clickOnly = MakeImage(*Other, "plain", {0, 0}, {50, 50}).GetGameObject();
    Other->GetComponent<Recorder>()->SetEnabled(false);
    clickOnly.AddComponent<ClickOnly>(Events_);
    Press({510, 10});
    Release({510, 10});
    EXPECT_EQ(Take(), (Log{"panel:exit", "plain:click"}));
}

TEST_F(EventRoutingTest, TouchesArePointersOfTheirOwn) {
    const auto touch = [](long long id, glm::vec2 p, Touch::EPhase phase) {
        return [=](Input& in) { in.SetTouch(Touch{.Id = id, .Position = p, .Phase = phase}); };
    };
    Frame(touch(7, {150, 150}, Touch::EPhase::Began));
    // Entered from the hit object up.
    EXPECT_EQ(Take(), (Log{"button:enter", "panel:enter", "button:down", "button:potential"}));
    // A second finger on the other panel while the first stays down.
    Frame(touch(8, {600, 100}, Touch::EPhase::Began));
    EXPECT_EQ(Take(), (Log{"other:enter", "other:down", "other:potential"}));
    Frame(touch(7, {150, 150}, Touch::EPhase::Ended));
    EXPECT_EQ(Take(), (Log{"button:up", "button:click1", "button:exit", "panel:exit"}));
    Frame(touch(8, {600, 150}, Touch::EPhase::Moved)); // 50 px: a drag
    EXPECT_EQ(Take(), (Log{"other:begin", "other:drag"}));
    Frame(touch(8, {600, 150}, Touch::EPhase::Canceled));
    // A cancelled touch is no release on purpose: no click, no drop.
    EXPECT_EQ(Take(), (Log{"other:up", "other:end", "other:exit"}));
}

TEST_F(EventRoutingTest, DestroyingThePressedObjectLosesNothingElse) {
    Press({150, 150});
    Take();
    DestroyImmediate(*Button);
    Release({150, 150});
    // Nothing is delivered to the destroyed button; the panel under the pointer is hovered.
    EXPECT_EQ(Take(), Log{});
    MoveMouse({50, 50});
    EXPECT_EQ(Take(), Log{});
    EXPECT_TRUE(Events.IsPointerOverGameObject());
}

} // namespace
} // namespace engine::ui::test
