#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/IRenderBackend.h"

namespace engine {

// The scene's directional light: it shines along its transform's forward (+Z). The Renderer
// uses the first active and enabled one it finds; without one, a soft light from above.
class Light final : public Behaviour {
public:
    glm::vec3 Color{1.0f, 0.96f, 0.9f};
    float Intensity = 1.0f;
    glm::vec3 Ambient{0.35f, 0.38f, 0.45f};

    LightParams MakeParams() const;
};

} // namespace engine
