#pragma once
#include <glm/vec2.hpp>

#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRegistry.h"

namespace engine::ui {

enum class EMovementType { Unrestricted, Clamped };

// A scroll area: Content (a child of the viewport, usually larger) moves inside Viewport (its own
// rectangle when unset; put a RectMask2D on it to clip). Dragging with the left pointer moves the
// content along the enabled axes; Clamped keeps the content covering the viewport (a content
// smaller than the viewport stays inside it). With inertia the content glides on after a drag,
// slowing by DecelerationRate per second.
//
// Normalised positions: 0 shows the content's left (bottom) end, 1 its right (top) end. They
// assume the content's parent is the viewport, unscaled and unrotated relative to it.
class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    EMovementType MovementType = EMovementType::Clamped;
    bool Inertia = true;
    float DecelerationRate = 0.135f;

    glm::vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }
    // Raised with the normalised position whenever the content moves.
    UiEvent<glm::vec2>& OnValueChanged() { return _onValueChanged; }

    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Update() override;

protected:
    void Bind(UiNode&, bool) override {}

private:
    struct Bounds {
        glm::vec2 Min{0.0f};
        glm::vec2 Max{0.0f};
        glm::vec2 Size() const { return Max - Min; }
    };
    // The viewport's rectangle and the content's, both in the viewport's local space.
    bool GetBounds(Bounds& view, Bounds& content) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    // What to add to a content moved by `delta` to keep it covering the viewport.
    glm::vec2 ClampOffset(glm::vec2 delta) const;
    void MoveContentTo(glm::vec2 anchored);

    glm::vec2 _velocity{0.0f};
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _lastPosition{0.0f};
    bool _dragging = false;
    UiEvent<glm::vec2> _onValueChanged;
};

} // namespace engine::ui
