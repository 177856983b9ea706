/*
 * Exercises placement in a hierarchy: world values derived from local ones, re-parenting, sibling
 * order, Euler angles and the layout of rects. The first tests compare with positions worked out
 * by hand. The later ones read world values or rects, change something above or at a node, and
 * read again, so that a stale cached value shows up. For transforms the expected result is then
 * rebuilt from local values by walking up the parents. No frame calls are needed, as a change has
 * to be visible at the next read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1; its
// absolute value accepts both.
void ExpectSameRotation(glm::quat a, glm::quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f); }

// Each member is initialised from the one before it, so their order must stay. The parent combines
// an offset, a turn and a scale, so a conversion that skips one of them gives a wrong position.
struct Rig {
    SceneManager manager;
    Scene& scene = manager.CreateScene("Test");
    Transform& parent = scene.CreateGameObject("Parent").GetTransform();
    Transform& child = parent.GetGameObject().CreateChild("Child").GetTransform();
    Rig() {
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale(glm::vec3(2.0f));
    }
};

} // namespace

TEST(TransformTest, WorldValuesFollowRotatedAndScaledParent) {
    Rig rig;
    rig.child.SetLocalPosition({0, 0, 1});
    // +Z turned 90 degrees about Y points to +X; scaled by 2.
    ExpectNear(rig.child.Position(), {12, 0, 0});
    ExpectNear(rig.child.Forward(), {1, 0, 0});
    ExpectNear(rig.child.LossyScale(), glm::vec3(2.0f));

    rig.child.SetPosition({10, 4, -6});
    ExpectNear(rig.child.Position(), {10, 4, -6});
    // Worked backwards: minus the parent's position this is (0, 4, -6); undoing the 90 degree turn
    // gives (6, 4, 0), and halving for the scale gives (3, 2, 0).
    ExpectNear(rig.child.LocalPosition(), {3, 2, 0});
    ExpectNear(rig.parent.InverseTransformPoint(rig.parent.TransformPoint({1, 2, 3})), {1, 2, 3});

    const glm::quat world = Transform::FromEuler({30, 45, 10});
    rig.child.SetRotation(world);
    ExpectSameRotation(rig.child.Rotation(), world);
}

TEST(TransformTest, ReparentKeepsWorldPlacementOrLocalValues) {
    Rig rig;
    Transform& other = rig.scene.CreateGameObject("Other").GetTransform();
    other.SetLocalPosition({0, 5, 0});
    other.SetLocalEulerAngles({0, 0, 0});

    // Keeping the world placement means new local values: the position becomes (0, 2.5, -5) and
    // the scale 0.5, which the parent's turn, scale and offset bring back to (0, 5, 0) and 1.
    other.SetParent(&rig.parent, true);
    ExpectNear(other.Position(), {0, 5, 0});
    ExpectSameRotation(other.Rotation(), glm::quat(1, 0, 0, 0));
    ExpectNear(other.LossyScale(), glm::vec3(1.0f));
    EXPECT_EQ(rig.parent.ChildCount(), 2);
    // Only Parent is left as a root, since Other moved below it.
    EXPECT_EQ(rig.scene.RootCount(), 1);

    other.SetParent(nullptr, false);
    const glm::vec3 local = other.LocalPosition();
    other.SetParent(&rig.child, false);
    ExpectNear(other.LocalPosition(), local);
    EXPECT_EQ(other.Parent(), &rig.child);
    // Other now hangs under Child, which hangs under Parent, so this would close a loop in the
    // hierarchy and has to be refused.
    EXPECT_THROW(rig.parent.SetParent(&other), std::invalid_argument);
}

TEST(TransformTest, ReparentUnderInactiveParentDisablesAndSiblingOrderMoves) {
    Rig rig;
    GameObject& a = rig.scene.CreateGameObject("A");
    GameObject& b = rig.parent.GetGameObject().CreateChild("B");
    rig.parent.GetGameObject().SetActive(false);
    a.GetTransform().SetParent(&rig.parent);
    EXPECT_FALSE(a.ActiveInHierarchy());
    // Child and B hold places 0 and 1, so the newcomer is appended at 2.
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
    a.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&rig.parent.GetChild(0), &a.GetTransform());
    EXPECT_EQ(&rig.parent.GetChild(1), &rig.child);
    // The order goes from A, Child, B to B, A, Child: the moved sibling is taken out and the
    // others close up behind it.
    b.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(&rig.parent.GetChild(0), &b.GetTransform());
    EXPECT_EQ(&rig.parent.GetChild(2), &rig.child);
}

TEST(TransformTest, EulerAnglesRoundTripAndLookAtTurnsForward) {
    for (glm::vec3 angles : {glm::vec3(30, 45, 10), glm::vec3(270, 0, 0), glm::vec3(0, 180, 90), glm::vec3(10, 350, 200)}) {
        const glm::quat q = Transform::FromEuler(angles);
        // Compares rotations, not angles, since different triples can describe the same turn. With
        // 270 degrees about X, for one, forward is vertical and the other two angles are no longer
        // separate.
        ExpectSameRotation(Transform::FromEuler(Transform::ToEuler(q)), q);
    }
    SceneManager manager;
    Transform& t = manager.CreateScene("S").CreateGameObject().GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    // The target is relative to the position (1, 0, 1), so the direction is (-4, 0, 0), or -X once
    // normalised.
    t.LookAt({-3, 0, 1});
    ExpectNear(t.Forward(), {-1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
    t.LookAt({1, 10, 1}); // straight up: still a valid rotation
    ExpectNear(t.Forward(), {0, 1, 0});
    // Looking straight up, forward is parallel to the usual up direction and does not settle the
    // sideways axis; the expected choice is +X.
    ExpectNear(t.Right(), {1, 0, 0});
}

TEST(RectTransformTest, AnchorsPivotAndSizeLayOutAgainstTheParent) {
    SceneManager manager;
    Scene& scene = manager.CreateScene("UI");
    // The cast is unchecked and relies on UI objects being created with a RectTransform; on an
    // object with a plain Transform it would be invalid.
    auto& canvas = static_cast<RectTransform&>(scene.CreateUiObject("Canvas").GetTransform());
    canvas.SetSizeDelta({1000, 500});
    auto& panel = static_cast<RectTransform&>(canvas.GetGameObject().CreateUiChild("Panel").GetTransform());
    // Stretched over the right half, 20 units inset at the top.
    panel.SetAnchorMin({0.5f, 0.0f});
    panel.SetAnchorMax({1.0f, 1.0f});
    panel.SetSizeDelta({0, -20});
    panel.SetPivot({0, 0});
    panel.SetAnchoredPosition({0, 0});
    // The anchors span half of 1000 by all of 500, and the size delta is added to that: 500 + 0 by
    // 500 - 20.
    EXPECT_EQ(panel.GetRect().Size(), glm::vec2(500, 480));
    auto corners = panel.GetWorldCorners();
    // The canvas is centred on the origin, so its right half starts at x = 0 and its bottom is at
    // -250. With the pivot at the panel's lower left corner, the height of 480 ends at 230.
    ExpectNear(corners[0], {0, -250, 0});
    ExpectNear(corners[2], {500, 230, 0});

    // Growing the canvas keeps the panel's anchored position: it stays on the right half.
    canvas.SetSizeDelta({2000, 500});
    corners = panel.GetWorldCorners();
    ExpectNear(corners[0], {0, -250, 0});
    ExpectNear(corners[3], {1000, -250, 0});
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(0, 0));
}

namespace {

// The world matrix composed from the local matrices up the chain, without any cache.
glm::mat4 Composed(const Transform& t) {
    // The parent's matrix goes on the left, so a point passes through the local matrix first and
    // the root's last.
    return t.Parent() ? Composed(*t.Parent()) * t.LocalMatrix() : t.LocalMatrix();
}

void ExpectSameMatrix(const glm::mat4& a, const glm::mat4& b) {
    // The first index of a glm matrix is the column, hence a[c][r].
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
}

} // namespace

TEST(TransformTest, WorldValuesReadBeforeAChangeFollowIt) {
    struct Case {
        const char* Name;
        std::function<void(Transform& root, Transform& mid, Transform& other)> Change;
    };
    // The names are more than labels: a row starting with "mid" is expected to raise Mid's change
    // count and the others are not, so a new row must follow that pattern.
    const Case cases[] = {
        {"root moves", [](Transform& root, Transform&, Transform&) { root.SetLocalPosition({1, 2, 3}); }},
        {"root turns", [](Transform& root, Transform&, Transform&) { root.SetLocalEulerAngles({10, 20, 30}); }},
        {"mid rotates", [](Transform&, Transform& mid, Transform&) { mid.SetLocalRotation(Transform::FromEuler({0, 0, 45})); }},
        {"mid scales", [](Transform&, Transform& mid, Transform&) { mid.SetLocalScale({1, 3, 1}); }},
        {"mid placed in world", [](Transform&, Transform& mid, Transform&) { mid.SetPosition({-4, 0, 9}); }},
        {"mid turned in world", [](Transform&, Transform& mid, Transform&) { mid.SetRotation(Transform::FromEuler({0, 90, 0})); }},
        {"mid looks at", [](Transform&, Transform& mid, Transform&) { mid.LookAt({5, 5, 5}); }},
        {"mid re-parented, world kept", [](Transform&, Transform& mid, Transform& other) { mid.SetParent(&other, true); }},
        {"mid re-parented, local kept", [](Transform&, Transform& mid, Transform& other) { mid.SetParent(&other, false); }},
        {"mid made a root", [](Transform&, Transform& mid, Transform&) { mid.SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SceneManager manager;
        Scene& scene = manager.CreateScene("Test");
        // Root, Mid and Leaf form one chain and Other stands apart as the new parent. Changes are
        // made above Leaf but checked on Leaf, so they have to reach it through one or two levels.
        Transform& root = scene.CreateGameObject("Root").GetTransform();
        Transform& mid = root.GetGameObject().CreateChild("Mid").GetTransform();
        Transform& leaf = mid.GetGameObject().CreateChild("Leaf").GetTransform();
        Transform& other = scene.CreateGameObject("Other").GetTransform();
        root.SetLocalScale(glm::vec3(2.0f));
        mid.SetLocalPosition({0, 1, 0});
        leaf.SetLocalPosition({0, 0, 1});
        leaf.SetLocalEulerAngles({0, 30, 0});
        other.SetLocalPosition({7, 0, 0});
        other.SetLocalEulerAngles({0, 0, 90});
        // Read everything once, so that only a correct invalidation gives the new values.
        (void)leaf.LocalToWorldMatrix();
        (void)leaf.WorldToLocalMatrix();
        (void)leaf.Rotation();
        (void)leaf.LossyScale();
        const std::uint32_t before = mid.ChangeCount();

        c.Change(root, mid, other);
        const bool midChanged = std::string(c.Name).starts_with("mid");
        // Changing the root moves Mid in the world but leaves its count alone, whereas
        // re-parenting counts as a change of Mid.
        EXPECT_EQ(mid.ChangeCount() != before, midChanged) << "a transform counts its own changes only";
        // Computed after the change and from local matrices only, so it cannot share a stale world
        // value with the code under test.
        const glm::mat4 expected = Composed(leaf);
        ExpectSameMatrix(leaf.LocalToWorldMatrix(), expected);
        ExpectSameMatrix(leaf.WorldToLocalMatrix(), glm::inverse(expected));
        ExpectNear(leaf.Position(), glm::vec3(expected[3]));
        // Column 2 is the transformed Z axis and still carries the scale, so it is normalised;
        // column 3, used above, is the translation.
        ExpectNear(leaf.Forward(), glm::normalize(glm::vec3(expected[2])));
        glm::quat rotation = leaf.LocalRotation();
        glm::vec3 scale = leaf.LocalScale();
        // Walks up to the root with each parent's rotation on the left. Scales are multiplied axis
        // by axis without regard to the turns between them, and LossyScale is held to that same
        // rule.
        for (const Transform* t = leaf.Parent(); t; t = t->Parent()) {
            rotation = t->LocalRotation() * rotation;
            scale = t->LocalScale() * scale;
        }
        ExpectSameRotation(leaf.Rotation(), rotation);
        ExpectNear(leaf.LossyScale(), scale);
    }
}

TEST(RectTransformTest, RectsReadBeforeALayoutChangeFollowIt) {
    SceneManager manager;
    Scene& scene = manager.CreateScene("Test");
    auto& root = static_cast<RectTransform&>(scene.CreateUiObject("Root").GetTransform());
    auto& mid = static_cast<RectTransform&>(root.GetGameObject().CreateUiChild("Mid").GetTransform());
    auto& leaf = static_cast<RectTransform&>(mid.GetGameObject().CreateUiChild("Leaf").GetTransform());
    root.SetSizeDelta({400, 200});
    for (RectTransform* r : {&mid, &leaf}) { // each stretched over its parent, 10 units in on each side
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetSizeDelta({-20, -20});
    }
    // Two nested insets of 20 in each direction: 400 - 20 - 20 by 200 - 20 - 20.
    EXPECT_EQ(leaf.GetRect().Size(), glm::vec2(360, 160));

    root.SetSizeDelta({600, 300});
    EXPECT_EQ(leaf.GetRect().Size(), glm::vec2(560, 260));
    mid.SetAnchorMax({0.5f, 1});
    // Mid now spans half of 600 less 20, which is 280 wide, so Leaf gets 260; the height stays at
    // 300 - 40.
    EXPECT_EQ(leaf.GetRect().Size(), glm::vec2(260, 260));
    // Nothing here is turned or scaled, so the difference between opposite world corners equals
    // the rect's size.
    EXPECT_EQ(leaf.GetWorldCorners()[2] - leaf.GetWorldCorners()[0], glm::vec3(260, 260, 0));

    // A parent that is not a rect counts as an empty rect at its origin.
    Transform& plain = scene.CreateGameObject("Plain").GetTransform();
    mid.SetParent(&plain, false);
    // Sizes are not held at zero: an empty parent plus a delta of -20 gives -20, and Leaf
    // subtracts 20 more.
    EXPECT_EQ(mid.GetRect().Size(), glm::vec2(-20, -20));
    EXPECT_EQ(leaf.GetRect().Size(), glm::vec2(-40, -40));
}
