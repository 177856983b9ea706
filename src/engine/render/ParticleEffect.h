#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderLayers.h"

namespace engine {

// CPU particles emitted from its object, simulated each frame with the scaled frame time and
// drawn by the Renderer as camera-facing quads.
class ParticleEffect final : public Behaviour {
public:
    explicit ParticleEffect(const ParticleSettings& settings = {}) : Simulation(settings) {}

    void Play() { Simulation.Play(); }
    void Stop(bool clear = false) { Simulation.Stop(clear); }
    // Throws `count` particles out now.
    void Burst(int count);
    bool IsPlaying() const { return Simulation.IsEmitting(); }
    bool IsAlive() const { return Simulation.IsAlive(); }

    bool PlayOnAwake = false;
    int Layer = RenderLayers::Default;
    ParticleSimulation Simulation;

    void Awake() override;
    void Update() override;
};

} // namespace engine
