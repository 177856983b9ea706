/*
 * Carries particles from emission through flight to drawing. Play only sets a flag, which the next
 * Update turns into a burst, since Update is given the emitter's place. Update then moves and
 * expires the live particles before it emits more, and AppendBillboards turns the survivors into
 * quads. Each random number advances one shared state, so the order of the draws is part of what a
 * seed reproduces.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

// Seed 0 becomes 1, because xorshift never leaves a zero state.
ParticleSimulation::ParticleSimulation(const ParticleSettings& settings)
    : Settings(settings), _random(settings.Seed ? settings.Seed : 1u) {}

float ParticleSimulation::RandomUnit() {
    // xorshift32: deterministic per seed, so a test or a replay sees the same burst.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSimulation::Play() {
    _pendingStart = true;
}

void ParticleSimulation::Stop(bool clear) {
    _emitting = false;
    _pendingStart = false;
    if (clear) _particles.clear();
}

void ParticleSimulation::Emit(int count, glm::vec3 origin, const glm::quat& rotation) {
    const float cone = glm::radians(std::clamp(Settings.ConeAngle, 0.0f, 180.0f));
    // Particles beyond MaxParticles are dropped, not queued for later.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < Settings.MaxParticles; ++i) {
        // A direction inside the cone around +Y, uniform over the cap's area.
        const float cosTheta = 1.0f - RandomUnit() * (1.0f - std::cos(cone));
        // Rounding can take the difference slightly below zero, which the root must not see.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = glm::two_pi<float>() * RandomUnit();
        const glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        Particle p;
        p.Position = origin;
        p.Velocity = rotation * local * RandomIn(Settings.Speed);
        // The floor keeps the division by Lifetime in AppendBillboards away from zero.
        p.Lifetime = std::max(0.01f, RandomIn(Settings.Lifetime));
        p.Size = RandomIn(Settings.Size);
        _particles.push_back(p);
    }
}

void ParticleSimulation::Update(float deltaTime, glm::vec3 origin, const glm::quat& rotation) {
    deltaTime = std::max(deltaTime, 0.0f);
    if (_pendingStart) {
        _pendingStart = false;
        _emitting = true;
        _cycleTime = 0.0f;
        _emitDebt = 0.0f;
        // This burst precedes the loop, so its particles already fly for this step, unlike those
        // emitted further down.
        Emit(Settings.BurstCount, origin, rotation);
    }
    for (auto& p : _particles) {
        p.Age += deltaTime;
        p.Velocity.y -= Settings.Gravity * deltaTime;
        p.Position += p.Velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (!_emitting) return;
    _cycleTime += deltaTime;
    _emitDebt += Settings.EmissionRate * deltaTime;
    // Whole particles go out and the fraction carries over: at 10 per second and steps of 0.25 s,
    // the debt of 2.5 emits 2, and the next step's 3.0 emits 3.
    const int count = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(count);
    Emit(count, origin, rotation);
    if (_cycleTime >= Settings.Duration) {
        if (Settings.Looping) {
            // With Duration 1, a cycle time of 2.25 restarts at 0.25 with a single burst, however
            // many cycles the step spanned. The floor avoids fmod by zero, which gives NaN.
            _cycleTime = std::fmod(_cycleTime, std::max(Settings.Duration, 1e-3f));
            Emit(Settings.BurstCount, origin, rotation);
        } else {
            _emitting = false;
        }
    }
}

void ParticleSimulation::AppendBillboards(Batch& batch, glm::vec3 cameraRight, glm::vec3 cameraUp) const {
    if (_particles.empty()) return;
    batch.SetState(&DefaultTexture(), Settings.Blend, std::nullopt);
    for (const auto& p : _particles) {
        const float t = std::clamp(p.Age / p.Lifetime, 0.0f, 1.0f);
        const uint32_t color = PackColor(glm::mix(Settings.StartColor, Settings.EndColor, t));
        const glm::vec3 r = cameraRight * (p.Size * 0.5f), u = cameraUp * (p.Size * 0.5f);
        const glm::vec3 corners[4] = {p.Position - r - u, p.Position + r - u, p.Position + r + u, p.Position - r + u};
        batch.AddQuad(corners, {0.0f, 0.0f}, {1.0f, 1.0f}, color);
    }
}

const Texture& ParticleSimulation::DefaultTexture() {
    static const Texture texture = [] {
        constexpr int Size = 32;
        std::vector<uint8_t> coverage(Size * Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                // Pixel centres map into -1..1, so x = 0 gives -0.96875 and the dot is symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
                const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                coverage[static_cast<size_t>(y * Size + x)] = static_cast<uint8_t>(falloff * falloff * 255.0f);
            }
        return Texture(Size, Size, std::move(coverage), Texture::EFilter::Linear, Texture::EFormat::Coverage8);
    }();
    return texture;
}

} // namespace engine
