#pragma once
#include "engine/render/UiDrawList.h"

namespace engine {

class Camera;

// Something that draws UI each frame (a canvas of the UI toolkit). Registered with the Renderer,
// which must outlive nothing of it: unregister before destruction.
class IUiDrawSource {
public:
    virtual ~IUiDrawSource() = default;
    // The camera whose pass the UI is drawn in (after its scene content), or null to draw over
    // everything once every camera is done.
    virtual Camera* TargetCamera() const = 0;
    // Lower first among the sources of one pass.
    virtual int SortingOrder() const { return 0; }
    // Fills `list` (already cleared) for a framebuffer of `screenSize` pixels.
    virtual void BuildDrawList(UiDrawList& list, glm::ivec2 screenSize) = 0;
};

} // namespace engine
