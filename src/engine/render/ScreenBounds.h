#pragma once
#include <optional>

#include "engine/core/Rect.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

// The screen rectangle (drawable pixels, origin bottom-left) that covers the bounding boxes of
// the meshes of `root` and its active descendants as `camera` sees them; none when no mesh is
// drawn there or a corner lies behind the camera. What a check that something stays on a part
// of the screen needs; not meant for picking.
std::optional<Rect> MeshScreenBounds(const GameObject& root, const Camera& camera);

// The rectangle a screen-space UI element covers, in the canvas's pixels.
Rect UiScreenRect(const RectTransform& rect);

} // namespace engine
