/*
 * Loads widget settings from JSON text and checks that fields reach the widgets, that action names
 * are tied to callbacks, and that bad input is refused as a whole. The fixture's Actions table
 * supplies the callbacks, which write into Calls, so raising a widget's event shows whether
 * loading attached the right one.
 */
#include "WidgetFixture.h"
#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomSlider.h"
#include "quilvo/customselectables/CustomToggle.h"
#include "quilvo/customselectables/CustomToggleGroup.h"
#include "quilvo/customselectables/SelectableData.h"

using namespace CustomSelectables;

namespace {

class SelectableDataTest : public QuilvoTest::WidgetFixture {
protected:
    std::vector<std::string> Calls;
    // Callbacks are grouped by the argument their event passes: none, bool or float. The volume is
    // cut to an int so that 7.0 is logged as "volume:7".
    SelectableActions Actions{
        .Simple = {{"play", [this] { Calls.push_back("play"); }}},
        .Bool = {{"music", [this](bool on) { Calls.push_back(on ? "music:on" : "music:off"); }}},
        .Float = {{"volume", [this](float v) { Calls.push_back("volume:" + std::to_string(int(v))); }}},
    };
};

TEST_F(SelectableDataTest, AcceptsCurrentAndFormerFieldNames) {
    auto& current = Make<CustomButton>("current", {0, 0});
    auto& former = Make<CustomButton>("former", {200, 0});
    LoadSelectableData(current, R"({"m_OnClick": ["play"], "m_OnEnter": ["play"], "pointerEnterSelecting": false,
                                    "automaticNavigationDirection": ["Up", "Right"]})", Actions);
    // Directions may also be given as a number holding combined flags; 6 is read as Up and Down
    // together.
    LoadSelectableData(former, R"({"onClick": ["play"], "automaticNavigationDirection": 6})", Actions);
    current.onClick().Invoke();
    current.onEnter().Invoke();
    former.onClick().Invoke();
    EXPECT_EQ(Calls, std::vector<std::string>({"play", "play", "play"}));
    EXPECT_FALSE(current.PointerEnterSelecting);
    EXPECT_EQ(current.AutomaticNavigationDirection, Direction::Up | Direction::Right);
    EXPECT_EQ(former.AutomaticNavigationDirection, Direction::Up | Direction::Down);

    auto& toggle = Make<CustomToggle>("toggle", {400, 0});
    LoadSelectableData(toggle, R"({"m_IsOn": true, "onValueChanged": ["music"]})", Actions);
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(false);
    auto& slider = Make<CustomSlider>("slider", {600, 0});
    LoadSelectableData(slider, R"({"maxValue": 10, "m_WholeNumbers": true, "value": 3.5, "m_OnValueChanged": ["volume"]})",
                       Actions);
    // 3.5 is within the maximum of 10 and is rounded to 4 because whole numbers are on.
    EXPECT_EQ(slider.Value(), 4.0f);
    slider.SetValue(7.0f);
    EXPECT_EQ(Calls.back(), "volume:7");
    // The entry just before "volume:7" is still the toggle's, so loading the slider's value did
    // not call the volume action.
    EXPECT_EQ(Calls[Calls.size() - 2], "music:off");

    auto& group = CanvasObject.CreateUiChild("group").AddComponent<CustomToggleGroup>();
    LoadToggleGroupData(group, R"({"allowSwitchOff": true})");
    EXPECT_TRUE(group.AllowSwitchOff());
}

TEST_F(SelectableDataTest, BadDataNamesTheFieldAndChangesNothing) {
    auto& button = Make<CustomButton>("button", {0, 0});
    struct Case {
        const char* Json;
        const char* Mentions;
    };
    // The first row puts a valid field before an unknown action, which would expose settings
    // applied before the rest is checked. The second gives one field under both of its names. The
    // last two fail as a whole, so the message mentions the document instead of a field.
    for (const Case& c : {Case{R"({"pointerEnterSelecting": false, "m_OnClick": ["nope"]})", "m_OnClick"},
                          Case{R"({"m_OnClick": ["play"], "onClick": ["play"]})", "onClick"},
                          Case{R"({"pointerEnterSelecting": 1})", "pointerEnterSelecting"},
                          Case{R"({"automaticNavigationDirection": ["Sideways"]})", "automaticNavigationDirection"},
                          Case{R"({"automaticNavigationDirection": 1})", "automaticNavigationDirection"},
                          Case{R"([1, 2])", "document"}, Case{"{ broken", "document"}}) {
        try {
            LoadSelectableData(button, c.Json, Actions);
            // Unlike FAIL, this does not leave the function, so the remaining rows still run.
            ADD_FAILURE() << c.Json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.Mentions), std::string::npos) << e.what();
        }
    }
    // The rows share one button, so a partial change left behind by any of them would show here.
    EXPECT_TRUE(button.PointerEnterSelecting);
    EXPECT_EQ(button.onClick().ListenerCount(), 0);
}

} // namespace
