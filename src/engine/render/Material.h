#pragma once
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace engine {

// How a surface looks under the one directional light: base colour (alpha used only when
// transparent), an emission added unlit, an optional texture multiplied with the colour.
// Transparent surfaces are blended and drawn after the opaque ones, farthest first. A material
// without a highlight (Specular 0) is lit per vertex, which is cheaper and the same on flat faces.
struct Material {
    std::string Name;
    Color BaseColor = Colors::White;
    glm::vec3 Emission{0.0f};
    bool Transparent = false;
    // Shininess of the highlight, 0 for none.
    float Specular = 0.25f;
    std::shared_ptr<const Texture> MainTexture;
    // An opaque surface behind all the others (a sea, a ground): drawn after the other opaque
    // surfaces, so the depth test turns away its hidden pixels before they are shaded.
    bool Background = false;
    // False for a flat opaque panel that nothing in its camera's view pokes through (a tray drawn
    // by an overlay camera): drawn without the depth test or depth writes, before the camera's
    // other opaque surfaces and farthest first, so nearer panels cover farther ones. On a
    // software renderer such a surface that covers whole screen tiles lets the driver drop what
    // was drawn under it there before it is shaded.
    bool DepthTest = true;
};

} // namespace engine
