#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace Screens::Focus {

// Darkens the screen and lifts chosen objects above the darkness, still clickable.
class IFocusViewController {
public:
    virtual ~IFocusViewController() = default;
    // The first object in focus fades the layer in and gets onComplete at the end of the fade;
    // later ones do not call it. Each object gets a canvas of its own sorting above the layer
    // (2 for the first, then 3, ...) and a raycaster. An object already in focus is left alone.
    virtual void Focus(engine::GameObject& object, std::function<void()> onComplete = {}) = 0;
    // Takes the object's canvas and raycaster away; the last one fades the layer out and then
    // switches it off. An object not in focus is ignored.
    virtual void Unfocus(engine::GameObject& object) = 0;
    virtual void UnfocusAll() = 0;
};

} // namespace Screens::Focus
