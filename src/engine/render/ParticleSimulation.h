#pragma once
#include "engine/render/Batch.h"
#include "engine/render/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <cstdint>
#include <vector>

namespace engine {

// What an emitter throws out. Ranges pick uniformly between their two ends per particle.
struct ParticleSettings {
    float Duration = 1.0f;  // of one emission cycle, seconds
    bool Looping = false;
    float EmissionRate = 0.0f; // particles per second while the cycle runs
    int BurstCount = 30;       // emitted at once when the cycle starts
    int MaxParticles = 500;
    glm::vec2 Lifetime{0.6f, 1.2f};
    glm::vec2 Speed{2.0f, 5.0f};
    glm::vec2 Size{0.1f, 0.25f}; // world units
    float ConeAngle = 180.0f;    // degrees around the emitter's up; 180 throws in every direction
    float Gravity = 4.0f;        // world units per second squared, downwards
    Color StartColor{1.0f, 0.9f, 0.4f, 1.0f};
    Color EndColor{1.0f, 0.3f, 0.1f, 0.0f};
    EBlend Blend = EBlend::Additive;
    uint32_t Seed = 1;
};

struct Particle {
    glm::vec3 Position{0.0f};
    glm::vec3 Velocity{0.0f};
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float Size = 0.1f;
};

// CPU particles in world space: the emitter moves, particles already out stay where they fly.
class ParticleSimulation {
public:
    explicit ParticleSimulation(const ParticleSettings& settings = {});

    ParticleSettings Settings;

    // Starts a cycle (with its burst) at the emitter's next Update.
    void Play();
    // Ends emission; with `clear` the live particles vanish too.
    void Stop(bool clear = false);
    // Throws out `count` particles at once from the given place.
    void Emit(int count, glm::vec3 origin, const glm::quat& rotation);
    void Update(float deltaTime, glm::vec3 origin, const glm::quat& rotation);

    bool IsEmitting() const { return _emitting; }
    // Emitting or with particles still in flight.
    bool IsAlive() const { return _emitting || _pendingStart || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Camera-facing quads, coloured from start to end colour over each particle's life.
    void AppendBillboards(Batch& batch, glm::vec3 cameraRight, glm::vec3 cameraUp) const;
    // A soft round dot, the default particle look.
    static const Texture& DefaultTexture();

private:
    float RandomUnit();
    float RandomIn(glm::vec2 range) { return range.x + (range.y - range.x) * RandomUnit(); }

    std::vector<Particle> _particles;
    uint32_t _random;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    bool _emitting = false;
    bool _pendingStart = false;
};

} // namespace engine
