/*
 * Runs small screen widgets and scene helpers on a headless application and checks what a caller
 * can observe. The fixture owns one application and one scene, and the tests build their objects
 * in that scene. Input is given by invoking click events, setting toggle values or stepping a
 * frame, and results come back through lambdas that append to a local list or raise a counter.
 * Fields that a component needs are assigned by hand before the call that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomToggle.h"
#include "screens/Common/CustomUIComponentExtensions.h"
#include "screens/Common/UiClickHook.h"
#include "screens/SceneHelpers/CreativeModeView.h"
#include "screens/SceneHelpers/GetPointFromScene.h"
#include "screens/SceneHelpers/QuadArea.h"
#include "screens/Switcher/Switcher.h"

namespace {

using namespace Screens;

class HelpersTest : public ::testing::Test {
protected:
    // The scene comes out of the application, so app has to be declared ahead of scene: members
    // are built in declaration order, whatever the order of this list.
    HelpersTest() : app(std::make_unique<engine::HeadlessPlatform>()), scene(app.Scenes().CreateScene("S")) {}
    engine::GameObject& Ui(const char* name) { return scene.CreateUiObject(name); }

    engine::Application app;
    engine::Scene& scene;
};

TEST_F(HelpersTest, SwitcherWrapsBothWaysReportsEachStepAndRejectsBadInput) {
    engine::GameObject& object = Ui("switcher");
    object.AddComponent<CustomSelectables::CustomButton>();
    auto& text = object.CreateUiChild("text").AddComponent<engine::ui::Text>();
    auto& prev = object.CreateUiChild("prev").AddComponent<engine::ui::Button>();
    auto& next = object.CreateUiChild("next").AddComponent<engine::ui::Button>();
    auto& switcher = object.AddComponent<Switcher::Switcher>();
    // The three widgets are wired up before Awake is called by hand, and MainSelectable must be
    // available straight after that call.
    switcher.textState = &text;
    switcher.prevBtn = &prev;
    switcher.nextBtn = &next;
    switcher.Awake();
    EXPECT_NE(switcher.MainSelectable(), nullptr);

    std::vector<int> reported;
    // Index 3 is one past the last of three options. The NextState call that follows throws as
    // well, which shows that the rejected list was not kept.
    EXPECT_THROW(switcher.Setup({"A", "B", "C"}, 3, nullptr), std::out_of_range);
    EXPECT_THROW(switcher.NextState(), std::out_of_range); // no options yet
    EXPECT_EQ(text.GetText(), "");
    // Setup shows option 0 at once but does not report it; the callback is for later steps, so the
    // list is still empty two lines down.
    switcher.Setup({"A", "B", "C"}, 0, [&](int index) { reported.push_back(index); });
    EXPECT_EQ(text.GetText(), "A");
    EXPECT_TRUE(reported.empty());

    // Stepping back from index 0 wraps to 2, which is "C", and stepping forward from 2 wraps to 0,
    // which is "A".
    prev.OnClick().Invoke();
    EXPECT_EQ(text.GetText(), "C");
    next.OnClick().Invoke();
    EXPECT_EQ(text.GetText(), "A");
    engine::ui::AxisEventData move(nullptr);
    // Right moves 0 to 1 and Left moves 1 back to 0, while Up and Down change nothing and report
    // nothing. Together with the two button clicks this gives 2, 0, 1, 0.
    for (auto direction : {engine::ui::EMoveDirection::Right, engine::ui::EMoveDirection::Up, engine::ui::EMoveDirection::Left,
                           engine::ui::EMoveDirection::Down}) {
        move.MoveDir = direction;
        switcher.OnMove(move);
    }
    EXPECT_EQ(reported, (std::vector<int>{2, 0, 1, 0}));
}

TEST_F(HelpersTest, ToggleStreamStartsWithTheCurrentValueAndClickStreamEndsOnDispose) {
    auto& toggle = Ui("toggle").AddComponent<CustomSelectables::CustomToggle>();
    toggle.SetIsOn(true);
    std::vector<bool> values;
    // Subscribing delivers the toggle's present value immediately, so the true set beforehand is
    // the first entry and the later change to false is the second.
    auto subscription =
        Common::CustomUIComponentExtensions::OnValueChangedAsObservable(toggle)->Subscribe([&](const bool& v) { values.push_back(v); });
    toggle.SetIsOn(false);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    auto& button = Ui("button").AddComponent<CustomSelectables::CustomButton>();
    int clicks = 0;
    auto clicksSubscription = Common::CustomUIComponentExtensions::OnClickAsObservable(button)->Subscribe(
        [&](const engine::rx::Unit&) { ++clicks; });
    button.onClick().Invoke();
    // One click arrives before the subscription is disposed and one after it; the count of 1 shows
    // that the second no longer reaches the lambda.
    clicksSubscription->Dispose();
    button.onClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HelpersTest, ClickHookKnowsButtonsAndTogglesAndNothingElse) {
    Common::UiClickHook hook;
    int clicks = 0;
    auto& button = Ui("button").AddComponent<engine::ui::Button>();
    auto& custom = Ui("custom").AddComponent<CustomSelectables::CustomButton>();
    auto& toggle = Ui("toggle").AddComponent<engine::ui::Toggle>();
    auto& text = Ui("text").AddComponent<engine::ui::Text>();
    auto a = hook.SubscribeClick(button, [&] { ++clicks; });
    auto b = hook.SubscribeClick(custom, [&] { ++clicks; });
    auto c = hook.SubscribeClick(toggle, [&] { ++clicks; });
    // A widget that cannot be clicked yields a null subscription instead of an exception, so
    // callers have to check the result before disposing it.
    EXPECT_EQ(hook.SubscribeClick(text, [&] { ++clicks; }), nullptr);
    button.OnClick().Invoke();
    custom.onClick().Invoke();
    // A toggle's click is observed through its value change. Setting the opposite of the current
    // value ensures there is a change, whatever state the toggle starts in.
    toggle.SetIsOn(!toggle.IsOn());
    EXPECT_EQ(clicks, 3);
    a->Dispose();
    button.OnClick().Invoke();
    EXPECT_EQ(clicks, 3);
    // The button is destroyed while b still holds its subscription, so the handle outlives the
    // widget it was made from.
    engine::DestroyImmediate(custom.GetGameObject());
    b->Dispose(); // after the widget is gone: nothing to touch
}

TEST_F(HelpersTest, PointsAreFoundByKeyFirstInOrderAndAMissingKeyIsAnError) {
    engine::GameObject& holder = scene.CreateGameObject("points");
    auto& points = holder.AddComponent<SceneHelpers::GetPointFromScene>(app.GetRandom());
    engine::Transform& first = holder.CreateChild("first").GetTransform();
    engine::Transform& second = holder.CreateChild("second").GetTransform();
    // Both entries carry the same key, so the lookup has to settle on the earlier one in the list.
    points.points = {{engine::Ref<engine::Transform>(&first), "spawn"}, {engine::Ref<engine::Transform>(&second), "spawn"}};
    EXPECT_EQ(&points.GetPoint("spawn"), &first);
    try {
        // The key differs from the stored one only in its capital letter, so the match is
        // case-sensitive. A try block is used here because the wording of the message is checked
        // too.
        points.GetPoint("Spawn");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No position on scene with key Spawn was found!");
    }
}

TEST_F(HelpersTest, TheAreaOutlinesItsCornersAndRandomPointsStayInside) {
    engine::GameObject& holder = scene.CreateGameObject("area");
    auto& area = holder.AddComponent<SceneHelpers::QuadArea>();
    // With neither corner assigned there is no box to draw, and the result is an empty optional
    // rather than a box of size zero.
    EXPECT_FALSE(area.GizmoBox().has_value());
    engine::Transform& p1 = holder.CreateChild("p1").GetTransform();
    engine::Transform& p2 = holder.CreateChild("p2").GetTransform();
    p2.SetPosition({4, 2, 6});
    area.point1 = engine::Ref<engine::Transform>(&p1);
    area.point2 = engine::Ref<engine::Transform>(&p2);
    const auto box = area.GizmoBox();
    ASSERT_TRUE(box.has_value());
    // With corners at (0, 0, 0) and (4, 2, 6) the centre is their midpoint. The size follows the
    // corners in x and z, but its height is 1, not the 2 that lies between them.
    EXPECT_EQ(box->Center, glm::vec3(2, 1, 3));
    EXPECT_EQ(box->Size, glm::vec3(4, 1, 6));

    auto& points = holder.AddComponent<SceneHelpers::GetPointFromScene>(app.GetRandom());
    // Asking for a random point before an area is assigned is an error, not a fallback to some
    // default position.
    EXPECT_THROW(points.GetRandomPoint(), std::logic_error);
    points._quadArea = engine::Ref<SceneHelpers::QuadArea>(&area);
    // The points are random, so the bounds are tested over 50 draws. The height must be exactly 0
    // although the second corner lies at 2.
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 p = points.GetRandomPoint();
        EXPECT_TRUE(p.x >= 0 && p.x <= 4 && p.z >= 0 && p.z <= 6 && p.y == 0) << p.x << " " << p.z;
    }
}

TEST_F(HelpersTest, CreativeModeLivesOnlyWithThePreferenceOnAndGlidesTowardsItsTarget) {
    const auto dir = std::filesystem::temp_directory_path() / "pippath-creative-test";
    std::filesystem::create_directories(dir);
    engine::PreferenceStore preferences((dir / "preferences.json").string());
    engine::di::Container container("Game");
    container.Bind<engine::Application>().FromInstance(app);
    container.Bind<engine::PreferenceStore>().FromInstance(preferences);

    for (int mode : {0, 1}) {
        // The preference is written before the view is created and injected, so the frame below
        // already sees the value of this pass.
        preferences.SetInt("CreativeMode", mode);
        engine::GameObject& object = scene.CreateGameObject("creative");
        auto& view = object.AddComponent<SceneHelpers::CreativeModeView>();
        view.InjectFrom(container);
        // The Ref turns false once its object is destroyed. The plain view reference cannot tell,
        // so it is read only in mode 1, where the object is still there.
        engine::Ref<engine::GameObject> ref(&object);
        app.RunFrame();
        EXPECT_EQ(static_cast<bool>(ref), mode == 1) << mode;
        if (mode == 1) {
            EXPECT_TRUE(view.IsEnabled);
        }
    }
    std::filesystem::remove_all(dir);

    // Half way along an arc keeps the length and turns half the angle.
    const glm::vec3 half = SceneHelpers::Slerp({2, 0, 0}, {0, 0, 2}, 0.5f);
    // Both ends have length 2 and stand 90 degrees apart, so the half-way point is 2 * cos(45°),
    // about 1.414, on each axis. A straight-line blend would give 1.
    EXPECT_NEAR(half.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(half.z, std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(SceneHelpers::Slerp({1, 2, 3}, {4, 5, 6}, 2.0f), glm::vec3(4, 5, 6)); // factor clamped
}

} // namespace
