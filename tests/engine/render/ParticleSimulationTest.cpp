/*
 * Steps a ParticleSimulation by hand with fixed time steps and checks particle counts, positions
 * and velocities. Each test fills in just the settings it depends on, starts the effect with Play
 * or Emit, then passes elapsed seconds, emitter position and rotation to Update. Since nothing
 * reads a real clock, the expected counts follow from plain arithmetic on the settings.
 */
#include "engine/render/ParticleSimulation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const glm::quat Upright(1, 0, 0, 0);

TEST(ParticleSimulationTest, PlayBurstsOnTheNextUpdateAndParticlesDieOfAge) {
    ParticleSimulation sim({.Duration = 0.5f, .BurstCount = 20, .Lifetime = {0.3f, 0.3f}});
    EXPECT_FALSE(sim.IsAlive());
    sim.Play();
    EXPECT_TRUE(sim.IsAlive());
    sim.Update(0.0f, {1.0f, 2.0f, 3.0f}, Upright);
    ASSERT_EQ(sim.Particles().size(), 20u);
    EXPECT_EQ(sim.Particles()[0].Position, glm::vec3(1.0f, 2.0f, 3.0f));
    sim.Update(0.2f, {}, Upright);
    EXPECT_EQ(sim.Particles().size(), 20u);
    EXPECT_NE(sim.Particles()[0].Position, glm::vec3(1.0f, 2.0f, 3.0f));
    // The particles are now 0.4 s old, past their fixed 0.3 s lifetime, while the 0.5 s duration
    // is still running. The next step brings the total to 0.6 s, which ends the emission too.
    sim.Update(0.2f, {}, Upright);
    EXPECT_TRUE(sim.Particles().empty());
    sim.Update(0.2f, {}, Upright);
    EXPECT_FALSE(sim.IsEmitting());
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulationTest, StopEndsEmissionAndClearRemovesParticles) {
    ParticleSimulation sim({.Looping = true, .EmissionRate = 100.0f, .BurstCount = 5});
    sim.Play();
    sim.Update(0.1f, {}, Upright);
    EXPECT_EQ(sim.Particles().size(), 15u); // the burst and 0.1 s of emission
    sim.Stop();
    sim.Update(0.1f, {}, Upright);
    EXPECT_EQ(sim.Particles().size(), 15u);
    sim.Stop(true);
    EXPECT_TRUE(sim.Particles().empty());
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulationTest, LoopingReburstsAndTheCapHolds) {
    ParticleSimulation sim({.Duration = 0.1f, .Looping = true, .BurstCount = 40, .MaxParticles = 100, .Lifetime = {5.0f, 5.0f}});
    sim.Play();
    sim.Update(0.0f, {}, Upright);
    EXPECT_EQ(sim.Particles().size(), 40u);
    sim.Update(0.1f, {}, Upright);
    EXPECT_EQ(sim.Particles().size(), 80u);
    // Five more loops would add 200 particles to the 80, and none has reached its 5 s lifetime, so
    // only MaxParticles can hold the count at 100.
    for (int i = 0; i < 5; ++i) sim.Update(0.1f, {}, Upright);
    EXPECT_EQ(sim.Particles().size(), 100u);
}

TEST(ParticleSimulationTest, ANarrowConeThrowsAlongTheEmitterUpAndASeedRepeats) {
    ParticleSettings settings{.BurstCount = 50, .ConeAngle = 5.0f, .Gravity = 0.0f, .Seed = 3};
    const glm::quat sideways = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)); // up becomes +X
    ParticleSimulation a(settings), b(settings);
    a.Emit(50, {}, sideways);
    b.Emit(50, {}, sideways);
    for (size_t i = 0; i < a.Particles().size(); ++i) {
        const glm::vec3 v = a.Particles()[i].Velocity;
        // The ratio v.x / length(v) is the cosine of the angle to +X. It is about 0.996 at 5
        // degrees, so 0.99 leaves a small margin.
        EXPECT_GT(v.x, 0.99f * glm::length(v));
        EXPECT_EQ(v, b.Particles()[i].Velocity);
    }
    Batch batch;
    a.AppendBillboards(batch, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(batch.Vertices.size(), 200u);
    EXPECT_EQ(batch.Commands[0].Blend, EBlend::Additive);
}

} // namespace
} // namespace engine
