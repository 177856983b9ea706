/*
 * Checks tweens and sequences by stepping the manager by hand and reading the moved transform or
 * captured value. A tween takes its start value when it begins to play, moves with each Update and
 * reports completion at its end; by default it is then killed and its handle goes inactive. A
 * sequence lays its parts on one timeline and advances as a single tween. Linear easing is set
 * wherever a test checks a value partway, so that the number can be worked out directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using namespace engine::tween;

namespace {

// The references depend on members above them, so the order of declaration matters: the manager
// makes the scene, and the scene makes the object. Destruction runs in reverse, so the tweens go
// before the manager.
struct Stage {
    SceneManager manager;
    Scene& scene = manager.CreateScene("S");
    TweenManager tweens;
    GameObject& go = scene.CreateGameObject("Mover");
    Transform& t = go.GetTransform();
    void Advance(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) tweens.Update(seconds);
    }
};

} // namespace

TEST(EaseTest, EasesMatchKnownPoints) {
    struct Case {
        EEase Ease;
        float T, Expected;
    };
    // OutQuad is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 = 0.4375. OutElastic overshoots, which is
    // why 0.5 gives more than 1. Times outside 0 to 1 give the value at the nearer end.
    for (Case c : {Case{EEase::Linear, 0.25f, 0.25f}, Case{EEase::OutQuad, 0.5f, 0.75f},
                   Case{EEase::OutQuad, 0.25f, 0.4375f}, Case{EEase::OutElastic, 0.5f, 1.015625f},
                   Case{EEase::OutElastic, 0.0f, 0.0f}, Case{EEase::OutElastic, 1.0f, 1.0f},
                   Case{EEase::OutQuad, 1.5f, 1.0f}, Case{EEase::Linear, -1.0f, 0.0f}})
        EXPECT_NEAR(Evaluate(c.Ease, c.T), c.Expected, 1e-5f) << static_cast<int>(c.Ease) << " at " << c.T;
    EXPECT_THROW(Evaluate(static_cast<EEase>(9), 0.5f), std::out_of_range);
}

TEST(TweenTest, MoveStartsFromWhereTheTargetIsWhenItStartsAndCompletesOnce) {
    Stage s;
    int completions = 0;
    Tween move = s.tweens.MoveLocal(s.t, {10, 0, 0}, 1.0f).SetEase(EEase::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    s.t.SetLocalPosition({2, 0, 0}); // before the tween starts: it starts from here
    // This uses up the delay exactly, so the move has not gone anywhere yet.
    s.Advance(0.5f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().x, 2.0f);
    // Half of the way from 2 to 10 gives 6.
    s.Advance(0.5f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().x, 6.0f);
    EXPECT_TRUE(move.IsPlaying());
    s.Advance(0.75f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive()); // auto-killed
    s.Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s.tweens.ActiveCount(), 0);
}

TEST(TweenTest, KillWithoutCompletingLeavesTheValueAndSkipsTheCallback) {
    Stage s;
    int completions = 0;
    Tween a = s.tweens.MoveLocal(s.t, {10, 0, 0}, 1.0f).SetEase(EEase::Linear).OnComplete([&] { ++completions; });
    s.Advance(0.3f);
    a.Kill();
    s.Advance(1.0f);
    EXPECT_NEAR(s.t.LocalPosition().x, 3.0f, 1e-5f);
    EXPECT_EQ(completions, 0);

    float value = 0.0f;
    Tween b = s.tweens.To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 2.0f).OnComplete([&] { ++completions; });
    s.Advance(0.1f);
    // Killing with true first jumps to the end value and runs the callback, unlike the plain kill
    // above.
    b.Kill(true);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    a.Kill(true); // a dead handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST(TweenTest, PauseGotoAndAutoKillOff) {
    Stage s;
    int completions = 0;
    Tween t = s.tweens.MoveLocal(s.t, {0, 8, 0}, 2.0f).SetEase(EEase::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    t.Pause();
    s.Advance(1.0f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().y, 0.0f);
    // Goto works on a paused tween and leaves it paused: 1.0 of 2.0 s is half of 8.
    t.Goto(1.0f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().y, 4.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(1.5f, true);
    // The true passed to Goto resumed play, so this reaches 1.75 s: 8 * 1.75 / 2 = 7.
    s.Advance(0.25f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().y, 7.0f);
    s.Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Goto(2.0f); // already at the end: no second completion
    EXPECT_EQ(completions, 1);
    // Going back from the end lets the tween complete again, so the callback count rises to 2
    // below.
    t.Goto(0.5f, true);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().y, 2.0f);
    s.Advance(2.0f);
    EXPECT_EQ(completions, 2);
}

TEST(TweenTest, RotationTakesTheShortestWayAndLookAtFacesThePoint) {
    Stage s;
    // From 350 to 10 degrees is 20 degrees through 0; the long way round would be at 180 halfway.
    s.t.SetLocalEulerAngles({0, 350, 0});
    s.tweens.RotateLocal(s.t, Transform::FromEuler({0, 10, 0}), 1.0f).SetEase(EEase::Linear);
    s.Advance(0.5f);
    const glm::vec3 halfway = s.t.LocalEulerAngles();
    // Folds an angle such as 359.9999 to just below zero, so both sides of the wrap count as near
    // 0.
    EXPECT_NEAR(halfway.y < 180 ? halfway.y : halfway.y - 360, 0.0f, 1e-3f);

    GameObject& other = s.scene.CreateGameObject("Looker");
    other.GetTransform().SetPosition({0, 0, 0});
    s.tweens.LookAt(other.GetTransform(), {5, 0, 0}, 0.0f);
    s.Advance(0.016f);
    EXPECT_NEAR(other.GetTransform().Forward().x, 1.0f, 1e-4f);
}

TEST(TweenTest, LinkedTweenDiesWithItsObjectAndTargetlessDeathIsQuiet) {
    Stage s;
    GameObject& owner = s.scene.CreateGameObject("Owner");
    float value = 0.0f;
    int completions = 0;
    // This tween moves a plain float, so it is the link that ties its life to an object.
    Tween linked = s.tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                       .SetLink(owner)
                       .OnComplete([&] { ++completions; });
    Tween onTarget = s.tweens.MoveLocal(s.t, {1, 1, 1}, 1.0f);
    s.Advance(0.1f);
    Destroy(owner);
    Destroy(s.go);
    s.manager.EndOfFrame();
    // The linked handle is inactive once the object is gone, before another update runs.
    EXPECT_FALSE(linked.IsActive());
    s.Advance(0.1f); // the moved object is gone: its tween ends without touching it
    EXPECT_FALSE(onTarget.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(s.tweens.ActiveCount(), 0);
}

TEST(TweenTest, KillAllKillsEverythingOptionallyCompleting) {
    Stage s;
    float a = 0.0f, b = 0.0f;
    s.tweens.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    s.tweens.To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 1.0f);
    Sequence seq = s.tweens.CreateSequence();
    seq.Append(s.tweens.MoveLocal(s.t, {3, 0, 0}, 1.0f));
    // The appended move is not counted apart from its sequence: two values plus one sequence make
    // 3.
    EXPECT_EQ(s.tweens.ActiveCount(), 3);
    EXPECT_EQ(s.tweens.KillAll(true), 3);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().x, 3.0f);
    EXPECT_EQ(s.tweens.ActiveCount(), 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST(SequenceTest, PlaysPartsInOrderWithIntervalsInsertsAndCallbacks) {
    Stage s;
    std::vector<std::string> events;
    float value = 0.0f;
    Sequence seq = s.tweens.CreateSequence();
    // Timeline: first move 0 to 1, pause to 1.5, callback at 1.5, second move 1.5 to 2.5. The
    // inserted tween runs from 0.25 to 0.75 beside the first move and adds no length.
    seq.Append(s.tweens.MoveLocal(s.t, {1, 0, 0}, 1.0f).SetEase(EEase::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("after interval"); })
        .Append(s.tweens.MoveLocal(s.t, {1, 2, 0}, 1.0f).SetEase(EEase::Linear))
        .Insert(0.25f, s.tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).SetEase(EEase::Linear))
        .InsertCallback(0.0f, [&] { events.push_back("start"); });
    seq.OnComplete([&] { events.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    s.Advance(0.5f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().x, 0.5f);
    // At 0.5 s the inserted tween is (0.5 - 0.25) / 0.5 = half done.
    EXPECT_FLOAT_EQ(value, 0.5f);
    s.Advance(1.0f); // t = 1.5: the interval ends
    EXPECT_EQ(events, (std::vector<std::string>{"start", "after interval"}));
    EXPECT_FLOAT_EQ(s.t.LocalPosition().y, 0.0f);
    s.Advance(0.5f);
    EXPECT_FLOAT_EQ(s.t.LocalPosition().y, 1.0f);
    s.Advance(1.0f);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_FALSE(seq.IsActive());
}

TEST(SequenceTest, GotoJumpsBothWaysWithoutCallbacksThenPlaysOn) {
    Stage s;
    s.t.SetLocalPosition({0, 0, 0});
    int callbacks = 0;
    Sequence path = s.tweens.CreateSequence();
    // The zero-length move fixes where the path starts, so that Goto 0 lands on {0, 0, 1} rather
    // than on the object's earlier position.
    path.Append(s.tweens.MoveLocal(s.t, {0, 0, 1}, 0.0f))
        .Append(s.tweens.MoveLocal(s.t, {4, 0, 1}, 1.0f).SetEase(EEase::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(s.tweens.MoveLocal(s.t, {4, 0, 5}, 1.0f).SetEase(EEase::Linear));
    path.SetAutoKill(false).Pause();

    struct Jump {
        float To;
        glm::vec3 Expected;
    };
    // The jumps go forward and back across the part boundary at 1.0. At 1.5 the last move is half
    // done: z = 1 + 0.5 * 4 = 3.
    for (Jump j : {Jump{1.5f, {4, 0, 3}}, Jump{0.25f, {1, 0, 1}}, Jump{2.0f, {4, 0, 5}}, Jump{0.0f, {0, 0, 1}},
                   Jump{0.75f, {3, 0, 1}}}) {
        path.Goto(j.To);
        const glm::vec3 p = s.t.LocalPosition();
        EXPECT_NEAR(p.x, j.Expected.x, 1e-5f) << "Goto " << j.To;
        EXPECT_NEAR(p.z, j.Expected.z, 1e-5f) << "Goto " << j.To;
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(path.IsActive());

    path.Goto(0.75f, true);
    s.Advance(0.5f); // crosses the callback at 1.0
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(s.t.LocalPosition().z, 2.0f, 1e-5f); // a quarter of the last move
    EXPECT_THROW(path.Append(Tween{}), std::invalid_argument);
}

TEST(TweenTest, ATweenThatIgnoresTheTimeScalePlaysOnWhileTheScaledTimeStandsStill) {
    Stage s;
    float scaled = 0.0f, unscaled = 0.0f;
    s.tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(EEase::Linear);
    Sequence fade = s.tweens.CreateSequence();
    fade.Append(s.tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(EEase::Linear));
    // Set on the sequence, this covers the tween inside it too.
    fade.SetIgnoreTimeScale();
    for (int i = 0; i < 5; ++i) s.tweens.Update(0.0f, 0.1f); // a paused game: scaled time 0
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    s.tweens.Update(0.25f); // both clocks alike
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
}
