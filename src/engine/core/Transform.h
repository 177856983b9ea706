#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a GameObject relative to its parent, and the object's place in
// the hierarchy. Every GameObject has exactly one, made with it. Left-handed: +X right, +Y up,
// +Z forward; Euler angles are degrees applied Z, then X, then Y.
// World values are cached: a change of local values or of the parent marks this transform and
// its descendants stale, and the next world query recomputes the chain from the nearest fresh
// ancestor down (the same arithmetic as walking the parents each time).
class Transform : public Component {
public:
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position) {
        _localPosition = position;
        Changed();
    }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation) {
        _localRotation = glm::normalize(rotation);
        Changed();
    }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale) {
        _localScale = scale;
        Changed();
    }
    // Counts the changes of this transform's own values (local values, rect values) and of its
    // parent. Two equal readings of one transform mean none of these changed in between; a
    // change of an ancestor does not count. Compare it together with the object's instance id:
    // a new transform may start at the same count.
    std::uint32_t ChangeCount() const { return _changeCount; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 worldPosition);
    glm::quat Rotation() const;
    void SetRotation(glm::quat worldRotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // The world scale, exact without rotated non-uniformly scaled parents.
    glm::vec3 LossyScale() const;

    // Null for a root object.
    Transform* Parent() const;
    int ChildCount() const;
    // Throws std::out_of_range for an index outside [0, ChildCount()).
    Transform& GetChild(int index) const;
    // Moves this object (and so its ownership) under `parent`, last among its children; null makes
    // it a root of its current scene. With worldPositionStays the world position, rotation and
    // scale are kept, otherwise the local values. Activation follows the new parent (OnEnable or
    // OnDisable run as needed). Throws std::invalid_argument when `parent` is this transform or
    // one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    // Clamped into the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // Turns +Z toward the world point; nothing happens when the point is this position.
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const { return World()._localToWorld; }
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    // Rotation only (no scale): a direction keeps its length.
    glm::vec3 TransformDirection(glm::vec3 localDirection) const { return Rotation() * localDirection; }
    glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;

    // A rotation turning +Z to `forward` with +Y as close to `up` as possible.
    static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});
    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat rotation);

protected:
    // After any change of the values this transform's world placement or rect derive from.
    void Changed() {
        ++_changeCount;
        if (!_stale) MarkStale();
    }
    // Brings the cached world values (and what subclasses derive with them) up to date.
    const Transform& World() const {
        if (_stale) Refresh();
        return *this;
    }
    // Recomputes what a subclass caches next to the world values; the parent is fresh.
    virtual void RefreshDerived() const {}

private:
    static std::vector<std::unique_ptr<GameObject>, ArenaAllocator<std::unique_ptr<GameObject>>>& OwnerList(GameObject& go);
    // Stale implies stale descendants: marking stops at a stale transform, and a refresh makes
    // the ancestors fresh first.
    void MarkStale();
    void Refresh() const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint32_t _changeCount = 0;
    mutable bool _stale = true;
    mutable bool _inverseFresh = false;
    mutable glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
};

} // namespace engine
