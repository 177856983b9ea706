/*
 * Treats local position, rotation and scale as the source and derives world values from them on
 * demand. World setters convert their value into the parent's space, store it locally and call
 * Changed(), which marks the subtree stale; the next query through World() rebuilds the chain from
 * the parent down. Hierarchy and sibling order live in the owning lists of the GameObjects and the
 * scene, so reparenting and reordering move owning pointers there.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Maps an angle into [0, 360). fmod keeps the sign, so -90 becomes 270; results just short of a
// full turn snap to 0, so rounding noise such as -0.0001 reads as 0 and not 359.9999.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    return wrapped;
}

// A parent scale of 0 on an axis gives a local scale of 0 there instead of infinity or NaN.
float SafeDivide(float a, float b) { return std::abs(b) < 1e-12f ? 0.0f : a / b; }

} // namespace

// ToEuler takes the angles apart assuming exactly this factor order, so the two must change
// together.
glm::quat Transform::FromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(glm::quat rotation) {
    // Rotation = Ry * Rx * Rz; read the angles back from the basis vectors.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const glm::vec3 right = m[0], up = m[1], forward = m[2];
    // The clamp matters: rounding can push the value slightly past 1, where asin returns NaN.
    const float x = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    float y, z;
    if (std::cos(x) > 1e-5f) {
        y = std::atan2(forward.x, forward.z);
        z = std::atan2(right.y, up.y);
    } else {
        // At a pitch of 90 degrees up or down, Y and Z turn about the same axis and only their
        // combination is known. Z is set to 0 and Y takes the whole turn: at x = 90, y = 30 and z
        // = 10 read back as y = 20 and z = 0.
        y = std::atan2(-right.z, right.x);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// Builds the axes as matrix columns: right from up x forward, then the true up from forward x
// right. `forward` must not be zero, since normalizing it would give NaN; LookAt returns early for
// that reason.
glm::quat Transform::LookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking along `up`: keep +X as right, tilting the top away from the view.
        const glm::vec3 alternative = std::abs(f.z) < 0.9f ? glm::vec3(0, 0, f.y > 0 ? -1.0f : 1.0f)
                                                          : glm::vec3(0, 1, 0);
        r = glm::cross(alternative, f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    _localRotation = FromEuler(degrees);
    Changed();
}
glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

int Transform::ChildCount() const { return GetGameObject().ChildCount(); }

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform::GetChild: index out of range");
    return GetGameObject().GetChild(index).GetTransform();
}

// Scale applies first, then rotation, then translation: with scale 2 and position (5, 0, 0), the
// unrotated point (1, 0, 0) lands at (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

// Skipping children that are already stale keeps repeated moves cheap: several changes between two
// world queries walk the subtree once.
void Transform::MarkStale() {
    _stale = true;
    _inverseFresh = false;
    for (const auto& child : GetGameObject()._children)
        if (Transform& t = child->GetTransform(); !t._stale) t.MarkStale();
}

void Transform::Refresh() const {
    const glm::mat4 local = LocalMatrix();
    if (const Transform* parent = Parent()) {
        // World() refreshes the parent first, recursively up to the nearest fresh ancestor, so its
        // cached fields can be read directly.
        const Transform& above = parent->World();
        _localToWorld = above._localToWorld * local;
        _rotation = above._rotation * _localRotation;
        _lossyScale = above._lossyScale * _localScale;
    } else {
        _localToWorld = local;
        _rotation = _localRotation;
        _lossyScale = _localScale;
    }
    _inverseFresh = false;
    // Cleared before RefreshDerived, so an override that calls World() does not start another
    // refresh.
    _stale = false;
    RefreshDerived();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    // Must come before the flag is tested, because a refresh clears _inverseFresh. The inverse is
    // computed only when asked for, then kept until the next change.
    World();
    if (!_inverseFresh) {
        _worldToLocal = glm::inverse(_localToWorld);
        _inverseFresh = true;
    }
    return _worldToLocal;
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
    return glm::vec3(World()._localToWorld * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

// Needs only the parent's matrix, so this transform's own cache may stay stale.
glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(glm::vec3 worldPosition) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    Changed();
}

glm::quat Transform::Rotation() const { return World()._rotation; }

void Transform::SetRotation(glm::quat worldRotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's part is undone from the left: a parent at
    // 30 degrees about Y and a wanted 90 give a local 60.
    _localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
    Changed();
}

glm::vec3 Transform::LossyScale() const { return World()._lossyScale; }

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse itself as parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, worldUp));
}

// The list that owns the object. It depends on _parent, so SetParent must fetch the old list
// before changing that field.
std::vector<std::unique_ptr<GameObject>, ArenaAllocator<std::unique_ptr<GameObject>>>& Transform::OwnerList(GameObject& go) {
    return go._parent ? go._parent->_children : go._scene->_roots;
}

int Transform::GetSiblingIndex() const {
    GameObject& go = GetGameObject();
    const auto& list = OwnerList(go);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &go) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& go = GetGameObject();
    auto& list = OwnerList(go);
    const int current = GetSiblingIndex();
    const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Rotating only the span between both places keeps the order of the others: in A B C D, moving
    // index 0 to 2 gives B C A D, and 3 to 1 gives A D B C.
    if (current < 0 || current == target) return;
    auto first = list.begin();
    if (current < target)
        std::rotate(first + current, first + current + 1, first + target + 1);
    else
        std::rotate(first + target, first + current, first + current + 1);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(OwnerList(GetGameObject()).size()) - 1); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& go = GetGameObject();
    GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
    if (newParent == go._parent) return;
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument("SetParent: a transform cannot be parented under itself or its descendants");
    if (newParent && newParent->_destroying)
        throw std::invalid_argument("SetParent: the new parent is being destroyed");

    // Read before the object is unlinked, while these values still derive from the old parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();

    auto& from = OwnerList(go);
    // From the back: an object is usually moved soon after it was made (the last of its list).
    const auto rit = std::find_if(from.rbegin(), from.rend(), [&](const auto& o) { return o.get() == &go; });
    // base() of a reverse iterator points one past its element, hence the step back.
    const auto it = std::prev(rit.base());
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    go._parent = newParent;
    if (newParent) {
        // The new parent may belong to another scene, so the whole subtree is moved to that scene.
        go.SetSceneRecursive(newParent->_scene);
        newParent->_children.push_back(std::move(owned));
    } else {
        go._scene->_roots.push_back(std::move(owned));
    }
    Changed(); // the world values now derive from the new parent

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        SetLocalScale({SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                       SafeDivide(scale.z, parentScale.z)});
    }
    // Last, so that callbacks run by the activation change find the final parent and placement.
    go.RefreshActiveInHierarchy();
}

} // namespace engine
