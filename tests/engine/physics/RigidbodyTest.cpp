#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace engine::physics;

namespace {

struct RigidbodyTest : ::testing::Test {
    SceneManager scenes;
    PhysicsWorld world{PhysicsDesc{.FixedDeltaTime = 0.02f, .MaxStepsPerFrame = 8, .Gravity = {0, -10, 0}}};
    GameObject& go = scenes.CreateScene("s").CreateGameObject("body");
    Rigidbody& body = go.AddComponent<Rigidbody>(world);

    float Height() const { return go.GetTransform().Position().y; }
};

} // namespace

TEST_F(RigidbodyTest, GravityAcceleratesADynamicBodyStepByStep) {
    go.GetTransform().SetPosition({1, 5, 2});
    for (int i = 0; i < 50; ++i) world.Step();
    // Semi-implicit Euler: v_n = n g dt, y_n = y_0 + g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(body.Velocity().y, -10.0f, 1e-4f);
    EXPECT_NEAR(Height(), 5.0f - 10.0f * 0.0004f * 1275.0f, 1e-3f);
    EXPECT_FLOAT_EQ(go.GetTransform().Position().x, 1.0f);
}

TEST_F(RigidbodyTest, KinematicSwitchHoldsThenReleasesFromRest) {
    body.SetKinematic(true);
    body.SetVelocity({0, 3, 0});
    world.Advance(1.0f);
    EXPECT_EQ(Height(), 0.0f);

    // Code moves a kinematic body; the fall starts from there, at rest.
    go.GetTransform().SetPosition({0, 2, 0});
    body.SetKinematic(true);
    body.SetKinematic(false);
    world.Step();
    EXPECT_NEAR(Height(), 2.0f - 10.0f * 0.02f * 0.02f, 1e-5f);

    // Back to kinematic: stops where it is and forgets its speed.
    body.SetKinematic(true);
    const float stopped = Height();
    world.Step();
    EXPECT_EQ(Height(), stopped);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

TEST_F(RigidbodyTest, WithoutGravityABodyKeepsItsVelocity) {
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_NEAR(go.GetTransform().Position().x, 0.2f, 1e-5f);
    EXPECT_EQ(Height(), 0.0f);
}

TEST_F(RigidbodyTest, AdvanceRunsFixedStepsFromAnAccumulatorAndCapsLongFrames) {
    EXPECT_EQ(world.Advance(0.05f), 2);  // 0.01 s left over
    EXPECT_EQ(world.Advance(0.01f), 1);
    EXPECT_EQ(world.Advance(0.019f), 0);
    EXPECT_EQ(world.Advance(0.001f), 1);
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) steps += world.Advance(1.0f / 60.0f);
    EXPECT_EQ(steps, 50);

    // A stall of two seconds runs at most eight steps and drops the rest of the backlog.
    EXPECT_EQ(world.Advance(2.0f), 8);
    EXPECT_EQ(world.Advance(0.0f), 0);
    EXPECT_EQ(world.Advance(-1.0f), 0);
}

TEST_F(RigidbodyTest, OnlyEnabledBodiesOfActiveObjectsAreStepped) {
    body.SetEnabled(false);
    world.Step();
    go.SetActive(false);
    body.SetEnabled(true);
    world.Step();
    EXPECT_EQ(Height(), 0.0f);
    go.SetActive(true);
    world.Step();
    EXPECT_LT(Height(), 0.0f);
    DestroyImmediate(go);
    EXPECT_EQ(world.BodyCount(), 0);
    world.Step();
}

TEST(PhysicsDescTest, RejectsAStepThatCannotAdvance) {
    EXPECT_THROW(PhysicsWorld(PhysicsDesc{.FixedDeltaTime = 0.0f}), std::invalid_argument);
    EXPECT_THROW(PhysicsWorld(PhysicsDesc{.MaxStepsPerFrame = 0}), std::invalid_argument);
}
