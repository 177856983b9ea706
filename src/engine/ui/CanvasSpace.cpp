/*
 * Maps between screen pixels, the plane of a root canvas and the local space of the objects on it,
 * and walks a canvas in drawing order. Placements are built from the root down: RootPlacement
 * gives the base and Placement::Child adds one transform at a time, both in Locate and in the
 * walk. Picking goes the other way, from a pixel to a plane point and then through the inverse of
 * the object's map. WalkCanvas first gathers what the canvas inherits from above (sort canvas,
 * groups, clips, starting depth) and then hands over to Walker.
 */
#include "engine/ui/CanvasSpace.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <typeinfo>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {
namespace {

// Positive when b lies counter-clockwise from a. It serves as a side-of-edge test for quads and as
// the determinant when an Affine2 is inverted.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

const RectTransform* AsRect(const Transform& t) {
    // Most UI objects have exactly a RectTransform: skip the dynamic cast for them.
    if (typeid(t) == typeid(RectTransform)) return static_cast<const RectTransform*>(&t);
    // The typeid test matches the exact class only, so types derived from RectTransform are caught
    // here; a plain Transform gives null.
    return dynamic_cast<const RectTransform*>(&t);
}

// A disabled canvas gives null, so callers treat its object as if it had no canvas at all.
Canvas* EnabledCanvas(const GameObject& object) {
    const UiNode* node = UiRegistry::Find(object);
    return node && node->NodeCanvas && node->NodeCanvas->Enabled() ? node->NodeCanvas : nullptr;
}

struct CameraFrame {
    glm::mat4 View;
    glm::mat4 Projection;
    glm::ivec4 Viewport;
};

CameraFrame FrameOf(const Camera& camera, const Rect& pixels) {
    // Width and height are held to at least one pixel, which keeps the aspect division below away
    // from zero.
    const glm::ivec4 viewport(static_cast<int>(pixels.Min.x), static_cast<int>(pixels.Min.y),
                              std::max(1, static_cast<int>(pixels.Size().x)), std::max(1, static_cast<int>(pixels.Size().y)));
    const float aspect = static_cast<float>(viewport.z) / static_cast<float>(viewport.w);
    return {camera.ViewMatrix(), CameraMath::Projection(camera.Lens, aspect), viewport};
}

} // namespace

Affine2 Affine2::Of(const Transform& transform) {
    const glm::vec3 p = transform.LocalPosition(), s = transform.LocalScale();
    const glm::quat q = transform.LocalRotation();
    // A unit quaternion with a zero vector part is no rotation, so the axes are just the scale and
    // the matrix can be skipped.
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) return {{s.x, 0.0f}, {0.0f, s.y}, {p.x, p.y}};
    const glm::mat3 m = glm::mat3_cast(q);
    // The matrix columns are the rotated local axes, and dropping their z is what shortens them: a
    // 60 degree turn about Y leaves X at half of s.x.
    return {glm::vec2(m[0]) * s.x, glm::vec2(m[1]) * s.y, {p.x, p.y}};
}

Rect Quad::Bounds() const {
    glm::vec2 lo = P[0], hi = P[0];
    for (const glm::vec2& p : P) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}

bool Quad::Contains(glm::vec2 point) const {
    // The sum is twice the signed area. Its sign gives the winding, so quads mirrored by a
    // negative scale are tested correctly as well.
    float area = 0.0f;
    for (int i = 0; i < 4; ++i) area += Cross(P[i], P[(i + 1) % 4]);
    if (std::abs(area) < 1e-6f) return false;
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = P[i], b = P[(i + 1) % 4];
        // The cross product equals the distance from the edge times the edge's length; scaling the
        // tolerance by that length makes it a distance of 1e-4 plane units for long and short
        // edges alike.
        if (Cross(b - a, point - a) * sign < -1e-4f * glm::length(b - a)) return false;
    }
    return true;
}

Quad Placement::PlaneQuad() const {
    const Rect r = LocalRect();
    const glm::vec2 lo = r.Min, hi = r.Max;
    // The corners go round the perimeter, because Quad::Contains takes consecutive points as
    // edges.
    return {{ToPlane.Apply(lo), ToPlane.Apply({lo.x, hi.y}), ToPlane.Apply(hi), ToPlane.Apply({hi.x, lo.y})}};
}

bool Placement::ContainsPlanePoint(glm::vec2 plane) const {
    const float det = Cross(ToPlane.X, ToPlane.Y);
    if (std::abs(det) < 1e-12f) return false;
    const glm::vec2 v = plane - ToPlane.Offset;
    // Solves X * local.x + Y * local.y = v by Cramer's rule. With X = (2, 0), Y = (0, 2) and v =
    // (6, 4), det is 4 and local is (3, 2). The determinant check above keeps the division
    // defined.
    const glm::vec2 local(Cross(v, ToPlane.Y) / det, Cross(ToPlane.X, v) / det);
    const glm::vec2 lo = -Pivot * Size, hi = lo + Size;
    constexpr float eps = 1e-4f;
    return local.x >= lo.x - eps && local.y >= lo.y - eps && local.x <= hi.x + eps && local.y <= hi.y + eps;
}

Placement Placement::Child(const Transform& child) const {
    Placement c;
    c.ToPlane = ToPlane.Then(Affine2::Of(child));
    if (const RectTransform* rect = AsRect(child)) {
        // The anchors take a share of the parent's size and SizeDelta is added to it: a parent 400
        // wide with anchors 0 and 1 and a delta of -20 gives 380. A child without a RectTransform
        // keeps size zero, so stretched anchors below it add nothing.
        c.Size = Size * (rect->AnchorMax() - rect->AnchorMin()) + rect->SizeDelta();
        c.Pivot = rect->Pivot();
    }
    return c;
}

Placement RootPlacement(const Canvas& root) {
    Placement p;
    const RectTransform* rect = AsRect(root.GetTransform());
    // The plane of a world-space canvas is its own local space, so ToPlane stays the identity; the
    // object's world transform comes in only when ScreenToPlane and PlaneToScreen convert.
    if (root.RenderMode == ERenderMode::WorldSpace) {
        if (rect) {
            p.Size = rect->GetRect().Size();
            p.Pivot = rect->Pivot();
        }
        return p;
    }
    const float s = root.ScaleFactor();
    const Rect pixels = root.PixelRect();
    p.Pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
    // Size is in canvas units and ToPlane multiplies by s again. For 1920 pixels from 0 at scale 2
    // with pivot 0.5, Size is 960, the local range -480 to 480, and the plane range 0 to 1920.
    p.Size = pixels.Size() / s;
    p.ToPlane = {{s, 0.0f}, {0.0f, s}, pixels.Min + p.Pivot * pixels.Size()};
    return p;
}

std::optional<Placement> Locate(const GameObject& object) {
    // The path from the outermost canvas down to the object.
    const GameObject* path[64];
    int count = 0, rootIndex = -1;
    for (const GameObject* o = &object; o && count < 64; o = o->Parent()) {
        path[count] = o;
        // Overwritten at each enabled canvas on the way up, so the outermost one found is the
        // root.
        if (EnabledCanvas(*o)) rootIndex = count;
        ++count;
    }
    if (rootIndex < 0) return std::nullopt;
    Placement p = RootPlacement(*EnabledCanvas(*path[rootIndex]));
    for (int i = rootIndex - 1; i >= 0; --i) p = p.Child(path[i]->GetTransform());
    return p;
}

std::optional<glm::vec2> ScreenToPlane(const Canvas& root, glm::vec2 screen, glm::vec3* worldPoint, float* distance) {
    const Camera* camera = root.EventCamera();
    if (root.RenderMode == ERenderMode::WorldSpace) {
        if (!camera) return std::nullopt;
        const CameraFrame f = FrameOf(*camera, root.PixelRect());
        const physics::Ray ray = CameraMath::ScreenPointToRay(f.View, f.Projection, f.Viewport, screen);
        // The ray is moved into canvas space, where the plane is z = 0. The direction has w = 0 so
        // that translation leaves it alone, and it must not be normalised: the same t is applied
        // to the world ray below.
        const glm::mat4 toLocal = root.GetTransform().WorldToLocalMatrix();
        const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.Origin, 1.0f));
        const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.Direction, 0.0f));
        if (std::abs(d.z) < 1e-9f) return std::nullopt;
        const float t = -o.z / d.z;
        // A negative t means the plane lies behind the ray's origin.
        if (t < 0.0f) return std::nullopt;
        const glm::vec3 world = ray.Origin + ray.Direction * t;
        if (worldPoint) *worldPoint = world;
        if (distance) *distance = glm::length(world - ray.Origin);
        return glm::vec2(o + d * t);
    }
    // The plane of a camera canvas is already in pixels, so the screen point is returned unchanged
    // and the ray only serves the world point and distance.
    if (camera) {
        if (!root.PixelRect().Contains(screen)) return std::nullopt;
        const CameraFrame f = FrameOf(*camera, root.PixelRect());
        const physics::Ray ray = CameraMath::ScreenPointToRay(f.View, f.Projection, f.Viewport, screen);
        const float along = glm::dot(ray.Direction, camera->GetTransform().Forward());
        // PlaneDistance is measured along the camera's forward axis, so it is divided by the ray's
        // share of that axis: a distance of 10 with a share of 0.5 gives t = 20.
        const float t = along > 1e-6f ? root.PlaneDistance / along : 0.0f;
        if (worldPoint) *worldPoint = ray.Origin + ray.Direction * t;
        if (distance) *distance = t;
        return screen;
    }
    if (worldPoint) *worldPoint = glm::vec3(screen, 0.0f);
    if (distance) *distance = 0.0f;
    return screen;
}

std::optional<glm::vec2> PlaneToScreen(const Canvas& root, glm::vec2 plane) {
    if (root.RenderMode != ERenderMode::WorldSpace) return plane;
    const Camera* camera = root.EventCamera();
    if (!camera) return std::nullopt;
    const CameraFrame f = FrameOf(*camera, root.PixelRect());
    const glm::vec3 world = root.GetTransform().TransformPoint(glm::vec3(plane, 0.0f));
    const glm::vec3 screen = CameraMath::WorldToScreenPoint(f.View, f.Projection, f.Viewport, world);
    if (screen.z <= 0.0f) return std::nullopt;
    return glm::vec2(screen);
}

std::optional<glm::vec2> ScreenPointToLocalPoint(const RectTransform& rect, glm::vec2 screen) {
    const auto where = Locate(rect.GetGameObject());
    if (!where) return std::nullopt;
    const GameObject* o = &rect.GetGameObject();
    // Picks the outermost enabled canvas, as Locate does, so that the plane point and the
    // placement refer to the same plane. Locate's success means there is one, hence root is set
    // when it is dereferenced.
    const Canvas* root = nullptr;
    for (; o; o = o->Parent())
        if (Canvas* c = EnabledCanvas(*o)) root = c;
    const auto plane = ScreenToPlane(*root, screen);
    if (!plane) return std::nullopt;
    const Affine2& a = where->ToPlane;
    const float det = Cross(a.X, a.Y);
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const glm::vec2 v = *plane - a.Offset;
    return glm::vec2(Cross(v, a.Y) / det, Cross(a.X, v) / det);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen) {
    const auto local = ScreenPointToLocalPoint(rect, screen);
    return local && rect.GetRect().Contains(*local);
}

namespace {

bool OverridesSorting(const UiNode* node) {
    return node && node->NodeCanvas && node->NodeCanvas->Enabled() && node->NodeCanvas->OverrideSorting;
}

// The objects with UI components in a subtree, in the numbering of its sort canvas (subtrees
// of canvases that sort on their own are numbered by those).
int CountNodes(const GameObject& object) {
    // Counts the object without looking at its own sorting override; callers have to test that
    // before they call.
    int count = UiRegistry::Find(object) ? 1 : 0;
    for (int i = 0, n = object.ChildCount(); i < n; ++i) {
        const GameObject& child = object.GetChild(i);
        if (child.ActiveSelf() && !OverridesSorting(UiRegistry::Find(child))) count += CountNodes(child);
    }
    return count;
}

// The number given to `target` when walking from `object`; false when it is not below it.
bool CountUntil(const GameObject& object, const GameObject& target, int& count) {
    // The target is tested before it is counted, so count ends as its own depth: a UI root
    // followed by a sibling subtree of three gives 4.
    if (&object == &target) return true;
    if (UiRegistry::Find(object)) ++count;
    for (int i = 0, n = object.ChildCount(); i < n; ++i) {
        const GameObject& child = object.GetChild(i);
        if (child.ActiveSelf() && !OverridesSorting(UiRegistry::Find(child)) && CountUntil(child, target, count)) return true;
    }
    return false;
}

// Depth numbers the visited objects in drawing order across the whole sort canvas, also when
// the walk starts at, or skips, a nested canvas: hits of different raycasters then compare.
class Walker {
public:
    Walker(CanvasVisitor& visitor, int firstDepth) : _visitor(visitor), _depth(firstDepth) {}

    // Groups are passed by value, so what a group changes reaches its own subtree but not its
    // siblings. The start flag keeps the visitor from being asked whether to enter the canvas it
    // was started on.
    void Walk(GameObject& object, const Placement& where, GroupState groups, const Canvas* sort, bool start) {
        const UiNode* node = UiRegistry::Find(object);
        bool clipped = false;
        if (node) {
            if (!start && node->NodeCanvas && node->NodeCanvas->Enabled()) {
                if (!_visitor.EnterNested(*node->NodeCanvas)) {
                    // A skipped subtree still uses up its numbers, so later siblings keep the
                    // depth they would have had. A canvas that overrides sorting is numbered on
                    // its own and takes none.
                    if (!node->NodeCanvas->OverrideSorting) _depth += CountNodes(object);
                    return;
                }
                if (node->NodeCanvas->OverrideSorting) sort = node->NodeCanvas;
            }
            if (node->Group) node->Group->ApplyTo(groups);
            // The object's own group is applied before this call, so it counts for the object
            // itself. Objects without a UI node take no number but still pass placement and groups
            // on to their children.
            _visitor.Visit({object, *node, where, groups, *sort, _depth++});
            if (node->Mask && node->Mask->Enabled()) {
                // Pushed after the visit, so a mask clips its descendants and not its own object.
                // The clip is axis-aligned: a rotated mask clips to its bounding box.
                _visitor.PushClip(where.PlaneQuad().Bounds());
                clipped = true;
            }
        }
        for (int i = 0, n = object.ChildCount(); i < n; ++i) {
            GameObject& child = object.GetChild(i);
            if (child.ActiveSelf()) Walk(child, where.Child(child.GetTransform()), groups, sort, false);
        }
        if (clipped) _visitor.PopClip();
    }

private:
    CanvasVisitor& _visitor;
    int _depth;
};

} // namespace

void WalkCanvas(Canvas& canvas, CanvasVisitor& visitor) {
    GameObject& object = canvas.GetGameObject();
    if (!object.ActiveInHierarchy() || !canvas.Enabled()) return;
    const Canvas* sort = &canvas;
    // A canvas that does not draw on its own sorts with the nearest enabled canvas above it,
    // repeated until one does or none is left.
    while (!sort->DrawsOnItsOwn()) {
        const Canvas* up = nullptr;
        for (const GameObject* o = sort->GetGameObject().Parent(); o && !up; o = o->Parent()) up = EnabledCanvas(*o);
        if (!up) break;
        sort = up;
    }
    GroupState groups;
    int clips = 0;
    if (GameObject* parent = object.Parent()) {
        // Starts at the parent because Walker applies the object's own group; starting at the
        // object would apply it twice.
        groups = CanvasGroup::Combined(*parent);
        // Masks above a nested canvas still clip it (outermost first).
        std::vector<const GameObject*> masks;
        for (const GameObject* o = parent; o; o = o->Parent())
            if (const UiNode* n = UiRegistry::Find(*o); n && n->Mask && n->Mask->Enabled()) masks.push_back(o);
        for (auto it = masks.rbegin(); it != masks.rend(); ++it)
            if (const auto where = Locate(**it)) {
                visitor.PushClip(where->PlaneQuad().Bounds());
                ++clips;
            }
    }
    const std::optional<Placement> start = canvas.IsRootCanvas() ? RootPlacement(canvas) : Locate(object);
    int firstDepth = 0;
    // The walk begins at the depth this canvas has inside its sort canvas, and at 0 when it is its
    // own.
    if (sort != &canvas) CountUntil(sort->GetGameObject(), object, firstDepth);
    // Without a placement nothing is visited, but the clips pushed above are still popped.
    if (start) Walker(visitor, firstDepth).Walk(object, *start, groups, sort, true);
    while (clips-- > 0) visitor.PopClip();
}

} // namespace engine::ui
