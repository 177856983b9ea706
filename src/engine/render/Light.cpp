/*
 * Packs the light's direction and colours into the backend's LightParams.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

LightParams Light::MakeParams() const { return {GetTransform().Forward(), Color, Intensity, Ambient}; }

} // namespace engine
