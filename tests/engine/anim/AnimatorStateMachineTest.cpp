/*
 * Tests the animator state machine and the controller that defines it, without a scene: each test
 * sets parameters, calls Update with a time step and reads back the state. Setting a parameter
 * changes no state by itself; transitions are taken inside Update. Most tests share one character
 * controller, and the machines built on it hold their own parameter values and current states. The
 * last test covers the controller alone, which refuses a bad definition when it is added.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::anim;

namespace {

// A small character: idle and run on a bool, a dance on a trigger from any state that returns
// to idle at its end, a fall on a trigger that only a restart leaves, a sprint above a speed.
AnimatorControllerPtr Character() {
    auto c = std::make_shared<AnimatorController>();
    // Walk_Speed starts at 1, so Run plays at its plain rate until a test changes it.
    c->AddBool("IsRun").AddFloat("Walk_Speed", 1.0f).AddTrigger("OnDance").AddTrigger("OnFall").AddTrigger("Restart");
    const int base = c->AddLayer("Base");
    // Idle is added first and no default is set, yet machines start in it: the first state serves
    // as the default.
    c->AddState(base, {.Name = "Idle"})
        .AddState(base, {.Name = "Run", .Length = 0.5f, .SpeedParameter = "Walk_Speed"})
        .AddState(base, {.Name = "Sprint"})
        .AddState(base, {.Name = "Dance", .Length = 2.0f, .Loop = false})
        .AddState(base, {.Name = "Fall", .Loop = false});
    // Only Run to Idle has a duration and cross-fades; the others switch at once. Run and Sprint
    // share the threshold 2.0 from both sides, so at exactly 2.0 neither condition holds and the
    // state stays as it is. A transition with no From can be taken from any state.
    c->AddTransition(base, {.From = "Idle", .To = "Run", .Conditions = {AnimatorCondition::If("IsRun")}})
        .AddTransition(base, {.From = "Run", .To = "Idle", .Conditions = {AnimatorCondition::IfNot("IsRun")}, .Duration = 0.25f})
        .AddTransition(base, {.From = "Run", .To = "Sprint", .Conditions = {AnimatorCondition::Greater("Walk_Speed", 2.0f)}})
        .AddTransition(base, {.From = "Sprint", .To = "Run", .Conditions = {AnimatorCondition::Less("Walk_Speed", 2.0f)}})
        .AddTransition(base, {.To = "Dance", .Conditions = {AnimatorCondition::If("OnDance")}})
        .AddTransition(base, {.To = "Fall", .Conditions = {AnimatorCondition::If("OnFall")}})
        .AddTransition(base, {.From = "Dance", .To = "Idle", .HasExitTime = true, .ExitTime = 1.0f})
        .AddTransition(base, {.From = "Fall", .To = "Idle", .Conditions = {AnimatorCondition::If("Restart")}});
    return c;
}

} // namespace

TEST(AnimatorStateMachineTest, BoolTransitionsSwitchAtOnceOrCrossFadeOverTheirDuration) {
    AnimatorStateMachine m(Character());
    EXPECT_EQ(m.CurrentStateName(), "Idle");
    m.SetBool("IsRun", true);
    // The update that takes a transition gives none of its time to the new state, so Run is still
    // at 0 after 0.1 s.
    m.Update(0.1f);
    EXPECT_EQ(m.CurrentStateName(), "Run");
    EXPECT_FALSE(m.IsInTransition());
    EXPECT_EQ(m.NormalizedTime(), 0.0f);

    m.SetBool("IsRun", false);
    m.Update(0.1f); // the fade to idle begins; Run is still current
    EXPECT_EQ(m.CurrentStateName(), "Run");
    ASSERT_TRUE(m.IsInTransition());
    EXPECT_EQ(m.NextStateInfo().Name, "Idle");
    m.Update(0.2f);
    // The update that began the fade adds nothing to it, so progress is 0.2 / 0.25 = 0.8. Idle's
    // own time already runs during the fade.
    EXPECT_NEAR(m.TransitionProgress(), 0.8f, 1e-5f);
    EXPECT_NEAR(m.NextStateInfo().NormalizedTime, 0.2f, 1e-5f);
    m.Update(0.05f);
    EXPECT_EQ(m.CurrentStateName(), "Idle");
    EXPECT_FALSE(m.IsInTransition());
    // Idle keeps the time it gathered while fading in, 0.2 + 0.05, and does not restart when it
    // becomes current.
    EXPECT_NEAR(m.NormalizedTime(), 0.25f, 1e-5f);
}

TEST(AnimatorStateMachineTest, FloatConditionsCompareStrictlyWithTheirThreshold) {
    AnimatorStateMachine m(Character());
    m.SetBool("IsRun", true);
    // A step of zero still evaluates the transitions, which enters a state without moving its
    // time.
    m.Update(0.0f);
    ASSERT_EQ(m.CurrentStateName(), "Run");
    const struct {
        float Speed;
        const char* Expected;
    } steps[] = {{2.0f, "Run"}, {2.5f, "Sprint"}, {2.0f, "Sprint"}, {1.9f, "Run"}};
    // The steps share one machine, so each starts from the state the last one left. That is why
    // speed 2.0 expects Run the first time and Sprint the second.
    for (const auto& step : steps) {
        m.SetFloat("Walk_Speed", step.Speed);
        m.Update(0.01f);
        EXPECT_EQ(m.CurrentStateName(), step.Expected) << "at speed " << step.Speed;
    }
}

TEST(AnimatorStateMachineTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
    AnimatorStateMachine m(Character());
    m.SetTrigger("OnFall");
    EXPECT_TRUE(m.IsTriggerSet("OnFall"));
    m.Update(0.1f);
    EXPECT_EQ(m.CurrentStateName(), "Fall");
    EXPECT_FALSE(m.IsTriggerSet("OnFall"));

    // Restart leaves the fall; a reset trigger takes no transition.
    m.SetTrigger("Restart");
    m.ResetTrigger("Restart");
    m.Update(0.1f);
    EXPECT_EQ(m.CurrentStateName(), "Fall");
    m.SetTrigger("Restart");
    m.Update(0.1f);
    EXPECT_EQ(m.CurrentStateName(), "Idle");
    EXPECT_FALSE(m.IsTriggerSet("Restart"));
}

TEST(AnimatorStateMachineTest, ATriggerNoTransitionTakesWaitsUntilOneDoes) {
    AnimatorStateMachine m(Character());
    m.SetTrigger("OnDance");
    m.Update(0.5f);
    ASSERT_EQ(m.CurrentStateName(), "Dance");

    // Dancing already: the any-state dance does not restart itself, and its trigger stays set.
    m.Update(1.0f);
    m.SetTrigger("OnDance");
    m.Update(0.5f);
    EXPECT_EQ(m.CurrentStateName(), "Dance");
    // The update that entered Dance counts for nothing, so the time is (1.0 + 0.5) / 2.0 = 0.75. A
    // restart would have put it back to 0.
    EXPECT_NEAR(m.NormalizedTime(), 0.75f, 1e-5f);
    EXPECT_TRUE(m.IsTriggerSet("OnDance"));
    m.ResetTrigger("OnDance");
    EXPECT_FALSE(m.IsTriggerSet("OnDance"));
}

TEST(AnimatorStateMachineTest, AnExitTimeTransitionWaitsForTheStateToReachIt) {
    AnimatorStateMachine m(Character());
    m.SetTrigger("OnDance");
    m.Update(0.0f);
    ASSERT_EQ(m.CurrentStateName(), "Dance");
    // 1.9 s of a 2 s state is 0.95, short of the exit time of 1.0. The next 0.1 s reaches it, and
    // the state is left in that same update.
    m.Update(1.9f);
    EXPECT_EQ(m.CurrentStateName(), "Dance");
    EXPECT_NEAR(m.CurrentStateInfo().NormalizedTime, 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(m.CurrentStateInfo().Length, 2.0f);
    m.Update(0.1f);
    EXPECT_EQ(m.CurrentStateName(), "Idle");
}

TEST(AnimatorStateMachineTest, ASpeedParameterScalesTheStatesTime) {
    AnimatorStateMachine m(Character());
    m.SetBool("IsRun", true);
    m.Update(0.0f);
    m.SetFloat("Walk_Speed", 0.5f);
    m.Update(0.5f); // length 0.5 at half speed: half a pass
    EXPECT_NEAR(m.NormalizedTime(), 0.5f, 1e-5f);
    m.SetFloat("Walk_Speed", 1.0f);
    // The speed is read as time passes, not fixed on entry: 0.75 s at speed 1 over a length of 0.5
    // adds 1.5 passes to the 0.5 already made.
    m.Update(0.75f); // loops count on: 2.0 passes
    EXPECT_NEAR(m.NormalizedTime(), 2.0f, 1e-5f);
}

TEST(AnimatorStateMachineTest, LayersRunTheirOwnStatesOnSharedParameters) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Wave");
    const int body = c->AddLayer("Body");
    c->AddState(body, {.Name = "Stand"});
    const int arms = c->AddLayer("Arms", 0.5f);
    // Parameters and states have separate names, so the bool "Wave" and the state "Wave" can live
    // side by side.
    c->AddState(arms, {.Name = "Rest"}).AddState(arms, {.Name = "Wave"}).SetDefaultState(arms, "Rest");
    c->AddTransition(arms, {.From = "Rest", .To = "Wave", .Conditions = {AnimatorCondition::If("Wave")}});
    AnimatorStateMachine m(c);
    m.SetBool("Wave", true);
    m.Update(0.1f);
    EXPECT_EQ(m.LayerCount(), 2);
    // Layers are numbered from 0 in the order they were added. Index 2 is one past the end and
    // throws, unlike a wrong parameter name, which is only logged.
    EXPECT_EQ(m.CurrentStateName(0), "Stand");
    EXPECT_EQ(m.CurrentStateName(1), "Wave");
    EXPECT_FLOAT_EQ(m.LayerWeight(1), 0.5f);
    EXPECT_THROW(m.CurrentStateName(2), std::invalid_argument);

    // Rebind puts the layers back in their default states and the parameters back to their
    // defaults. If Wave stayed true, the next update would leave Rest again.
    m.Rebind();
    EXPECT_EQ(m.CurrentStateName(1), "Rest");
    EXPECT_FALSE(m.GetBool("Wave"));
}

TEST(AnimatorStateMachineTest, MisusedParametersAreIgnoredAndReportedOncePerName) {
    auto controller = Character();
    // Two machines on one controller show that the report is not kept per machine: four calls with
    // the unknown name, across both, log one line.
    AnimatorStateMachine first(controller), second(controller);
    LogCapture log;
    first.SetBool("IsFlying", true);
    first.SetTrigger("IsFlying");
    second.SetBool("IsFlying", true);
    EXPECT_FALSE(first.GetBool("IsFlying"));
    EXPECT_EQ(log.Count("Animator parameter 'IsFlying' does not exist"), 1);

    first.SetFloat("IsRun", 3.0f); // a bool, not a float
    first.SetFloat("IsRun", 4.0f);
    // One error for the unknown name and one for the wrong type; the second SetFloat on IsRun adds
    // none. The bool keeps its value, so Idle is not left below.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_FALSE(first.GetBool("IsRun"));
    first.Update(0.1f);
    EXPECT_EQ(first.CurrentStateName(), "Idle");

    // No controller at all behaves as an empty one.
    AnimatorStateMachine empty;
    empty.SetTrigger("OnDance");
    empty.Update(0.1f);
    EXPECT_EQ(empty.LayerCount(), 0);
}

TEST(AnimatorControllerTest, RejectsDefinitionsThatCannotWork) {
    // Each row breaks one rule on a controller that is otherwise valid. Define gets that
    // controller and the index of its only layer.
    const struct {
        const char* Name;
        std::function<void(AnimatorController&, int)> Define;
    } cases[] = {
        {"duplicate parameter", [](AnimatorController& c, int) { c.AddBool("IsRun"); }},
        {"duplicate state", [](AnimatorController& c, int l) { c.AddState(l, {.Name = "Idle"}); }},
        {"zero length", [](AnimatorController& c, int l) { c.AddState(l, {.Name = "Zero", .Length = 0.0f}); }},
        {"speed parameter not a float", [](AnimatorController& c, int l) { c.AddState(l, {.Name = "S", .SpeedParameter = "IsRun"}); }},
        {"unknown target", [](AnimatorController& c, int l) { c.AddTransition(l, {.From = "Idle", .To = "Swim", .HasExitTime = true}); }},
        {"unknown source", [](AnimatorController& c, int l) { c.AddTransition(l, {.From = "Swim", .To = "Idle", .HasExitTime = true}); }},
        {"unknown parameter", [](AnimatorController& c, int l) {
             c.AddTransition(l, {.From = "Idle", .To = "Run", .Conditions = {AnimatorCondition::If("IsSwim")}});
         }},
        {"greater on a bool", [](AnimatorController& c, int l) {
             // The condition has to suit the parameter's type: Greater needs a float and is
             // refused on a bool.
             c.AddTransition(l, {.From = "Idle", .To = "Run", .Conditions = {AnimatorCondition::Greater("IsRun", 0.5f)}});
         }},
        {"if-not on a trigger", [](AnimatorController& c, int l) {
             c.AddTransition(l, {.From = "Idle", .To = "Run", .Conditions = {AnimatorCondition::IfNot("OnHit")}});
         }},
        {"no condition and no exit time", [](AnimatorController& c, int l) { c.AddTransition(l, {.From = "Idle", .To = "Run"}); }},
        {"any-state without condition", [](AnimatorController& c, int l) { c.AddTransition(l, {.To = "Run", .HasExitTime = true}); }},
        {"unknown layer", [](AnimatorController& c, int) { c.AddState(7, {.Name = "X"}); }},
        {"unknown default state", [](AnimatorController& c, int l) { c.SetDefaultState(l, "Swim"); }},
    };
    for (const auto& tc : cases) {
        // A new controller for each row keeps one refused definition from affecting the next. The
        // row's name is printed on failure, since the exception type is the same for all.
        AnimatorController c;
        c.AddBool("IsRun").AddTrigger("OnHit");
        const int layer = c.AddLayer("Base");
        c.AddState(layer, {.Name = "Idle"}).AddState(layer, {.Name = "Run"});
        EXPECT_THROW(tc.Define(c, layer), std::invalid_argument) << tc.Name;
    }
}
