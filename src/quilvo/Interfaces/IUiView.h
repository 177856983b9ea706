#pragma once
#include <vector>

namespace engine {
class Transform;
}

namespace Quilvo::Interfaces {

class IUiElement;

// The scene side of a controller: a component on an object under the context's canvas.
class IUiView {
public:
    virtual ~IUiView() = default;
    virtual bool IsShow() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
    // 0 makes the view the last child of its parent (drawn over its siblings), 1 the one below.
    virtual void SetOrder(int index) = 0;
    // Keeps the local position, rotation and scale.
    virtual void SetParent(engine::Transform* parent) = 0;
    // Destroys the view's scene object at the end of the frame.
    virtual void DestroyView() = 0;
};

} // namespace Quilvo::Interfaces
