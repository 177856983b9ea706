/*
 * Drives the Animator and Animation components on a scene object and checks the state, clip time
 * and transform that result. Time reaches a component either through the fixture's Frame, which
 * moves the scene clock and then runs the behaviours, or through a direct Advance call that leaves
 * the scene clock alone.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using namespace engine::anim;

namespace {

struct AnimComponentsTest : ::testing::Test {
    SceneManager scenes;
    // Bound to an object inside `scenes`, so `scenes` has to be declared first: members initialise
    // in declaration order.
    GameObject& go = scenes.CreateScene("s").CreateGameObject("actor");

    void Frame(float seconds) {
        scenes.GetTime().Advance(seconds);
        scenes.StartAndUpdateBehaviours();
    }
};

// The slide covers 4 units in 2 s, so x is twice the clip time: 0.5 s gives x = 1.
AnimationClip Slide(EWrapMode wrap) {
    return {.Name = "Slide",
            .Length = 2.0f,
            .WrapMode = wrap,
            .PositionKeys = {{0.0f, {0, 0, 0}}, {2.0f, {4, 0, 0}}},
            .ScaleKeys = {{1.0f, {2, 2, 2}}}};
}

} // namespace

TEST_F(AnimComponentsTest, AnimatorAdvancesWithTheScenesScaledTimeWhileEnabled) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("OnOpen");
    const int base = c->AddLayer("Base");
    c->AddState(base, {.Name = "Closed"}).AddState(base, {.Name = "Open", .Length = 0.5f, .Loop = false});
    c->AddTransition(base, {.From = "Closed", .To = "Open", .Conditions = {AnimatorCondition::If("OnOpen")}});
    auto& animator = go.AddComponent<Animator>(c);

    animator.SetTrigger("OnOpen");
    // This frame takes the trigger and enters Open at time 0. Only the next 0.1 s counts, and over
    // a length of 0.5 that is 0.2.
    Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    Frame(0.1f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.2f, 1e-4f);

    scenes.GetTime().SetTimeScale(0.5f);
    // At half scale 0.1 s becomes 0.05 s, which adds 0.1 of the state's length.
    Frame(0.1f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.3f, 1e-4f);

    animator.SetEnabled(false);
    Frame(0.1f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.3f, 1e-4f);
}

TEST_F(AnimComponentsTest, AClipOncePosesFromItsKeysAndStopsOnItsLastPose) {
    auto& animation = go.AddComponent<Animation>();
    animation.AddClip(Slide(EWrapMode::Once));
    go.GetTransform().SetLocalPosition({9, 9, 9});
    ASSERT_TRUE(animation.Play("Slide"));
    EXPECT_EQ(go.GetTransform().LocalPosition(), glm::vec3(0, 0, 0)); // posed at once
    EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(2, 2, 2));    // a lone key holds

    animation.Advance(0.5f);
    EXPECT_NEAR(go.GetTransform().LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_TRUE(animation.IsPlaying("Slide"));
    // 0.5 + 2.0 runs past the 2 s length, so the pose rests on the last key.
    animation.Advance(2.0f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(go.GetTransform().LocalPosition(), glm::vec3(4, 0, 0));
}

TEST_F(AnimComponentsTest, ALoopClipWrapsUntilStopped) {
    auto& animation = go.AddComponent<Animation>();
    animation.AddClip(Slide(EWrapMode::Loop));
    animation.Play();
    // Ten frames make 2.5 s, which wraps to 0.5 s and so x = 1.
    for (int i = 0; i < 10; ++i) Frame(0.25f);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_NEAR(animation.ClipTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(go.GetTransform().LocalPosition().x, 1.0f, 1e-5f);
    animation.Stop();
    // Stopping leaves the object in the pose it had reached; it does not go back to the start.
    Frame(0.5f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_NEAR(go.GetTransform().LocalPosition().x, 1.0f, 1e-5f);
}

TEST_F(AnimComponentsTest, AClipCanPoseThroughAFunction) {
    auto& animation = go.AddComponent<Animation>();
    animation.AddClip({.Name = "Spin",
                       .Length = 1.0f,
                       .RotationKeys = {{0.0f, glm::quat(1, 0, 0, 0)}, {1.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))}},
                       .Sampler = [](Transform& t, float s) { t.SetLocalScale(glm::vec3(1.0f + s)); }});
    animation.Play("Spin");
    animation.Advance(0.5f);
    // Sampler and keys both apply: the function sets 1 + 0.5, and the rotation is halfway to 90
    // degrees.
    EXPECT_NEAR(go.GetTransform().LocalScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(go.GetTransform().LocalRotation())), 45.0f, 1e-3f);
}

TEST_F(AnimComponentsTest, UnknownAndInvalidClipsAreRefused) {
    auto& animation = go.AddComponent<Animation>();
    LogCapture log;
    // Playing a clip that is not there returns false and logs an error, while a bad definition
    // throws and adds nothing.
    EXPECT_FALSE(animation.Play());
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("Animation clip 'Missing' does not exist on 'actor'"));
    EXPECT_THROW(animation.AddClip({.Name = "Zero", .Length = 0.0f}), std::invalid_argument);
    EXPECT_THROW(animation.AddClip({.Name = "Back", .PositionKeys = {{0.5f, {}}, {0.2f, {}}}}), std::invalid_argument);
    EXPECT_THROW(animation.SetDefaultClip("Missing"), std::invalid_argument);
    EXPECT_EQ(animation.ClipCount(), 0);
}
