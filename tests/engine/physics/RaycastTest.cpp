/*
 * Checks ray casts of a PhysicsWorld against box colliders placed by their objects' transforms.
 * The fixture's Box registers a collider and Cast answers with the name of the object hit, so most
 * tests read as a ray and an expected name. Moving an object reaches the casts through Advance or
 * SyncTransforms, while disabling, deactivating or resizing shows at once. A hit carries its
 * distance in world units, its point and the outward normal of the face the ray enters.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>

using namespace engine;
using namespace engine::physics;

namespace {

constexpr float kTolerance = 1e-4f;

struct RaycastTest : ::testing::Test {
    SceneManager scenes;
    // Initialised from scenes, so it must stay declared after it.
    Scene& scene = scenes.CreateScene("physics");
    // Declared last and so destroyed first, while the colliders in scenes still exist;
    // PhysicsWorldLifetimeTest covers that order.
    PhysicsWorld world;

    BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        GameObject& go = scene.CreateGameObject(name);
        // The object is placed before the collider is added, so tests can cast right away without
        // a step or a sync.
        go.GetTransform().SetPosition(position);
        return go.AddComponent<BoxCollider>(world, glm::vec3(0.0f), size);
    }

    // The hit collider's object name, or "" for a miss.
    std::string Cast(const Ray& ray, RaycastHit* out = nullptr) {
        RaycastHit hit;
        if (!world.Raycast(ray, hit)) return "";
        // On a miss the caller's hit is left as it was.
        if (out) *out = hit;
        return hit.Collider->GetGameObject().Name();
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

} // namespace

TEST_F(RaycastTest, HitsTheNearestBoxWhateverTheRegistrationOrder) {
    Box("far", {0, 0, 10});
    // Closer than the other two, but it spans x 2.5 to 3.5, so rays along x 0 pass it by.
    Box("beside", {3, 0, 2});
    Box("near", {0, 0, 5});
    RaycastHit hit;
    EXPECT_EQ(Cast({{0, 0, 0}, {0, 0, 1}}, &hit), "near");
    // A unit box centred at z 5 spans 4.5 to 5.5, so the ray enters at 4.5. From z 20 the far box
    // is entered at 10.5, a distance of 9.5.
    EXPECT_NEAR(hit.Distance, 4.5f, kTolerance);
    ExpectNear(hit.Point, {0, 0, 4.5f});
    ExpectNear(hit.Normal, {0, 0, -1});

    // From the other side the far box is the nearest, entered through its +Z face.
    EXPECT_EQ(Cast({{0, 0, 20}, {0, 0, -1}}, &hit), "far");
    EXPECT_NEAR(hit.Distance, 9.5f, kTolerance);
    ExpectNear(hit.Normal, {0, 0, 1});
}

TEST_F(RaycastTest, DistanceIsInWorldUnitsForAnUnnormalisedDirection) {
    Box("box", {0, 0, 5});
    RaycastHit hit;
    ASSERT_EQ(Cast({{0, 0, 0}, {0, 0, 8}}, &hit), "box");
    // The direction has length 8, so the hit lies at 4.5 / 8 = 0.5625 of it; the reported distance
    // must be the length travelled, not that fraction.
    EXPECT_NEAR(hit.Distance, 4.5f, kTolerance);
    ExpectNear(hit.Point, {0, 0, 4.5f});
}

// Each case builds one box (possibly under a parent) and casts one ray at it.
struct ShapeCase {
    const char* Name;
    std::function<void(Scene&, PhysicsWorld&)> Build;
    Ray CastRay;
    // When false, Distance and Normal are not read.
    bool Hits;
    float Distance;
    glm::vec3 Normal;
};

TEST_F(RaycastTest, BoxesFollowRotationAndScaleOfTheirTransforms) {
    const std::vector<ShapeCase> cases = {
        {"scale widens the box",
         [](Scene& s, PhysicsWorld& w) {
             auto& go = s.CreateGameObject("box");
             // The box now spans x -2 to 2, so the ray at x 1.9 meets it at z -0.5, which is 4.5
             // from its origin at z -5.
             go.GetTransform().SetLocalScale({4, 1, 1});
             go.AddComponent<BoxCollider>(w);
         },
         {{1.9f, 0, -5}, {0, 0, 1}}, true, 4.5f, {0, 0, -1}},
        {"unscaled it would be missed",
         [](Scene& s, PhysicsWorld& w) { s.CreateGameObject("box").AddComponent<BoxCollider>(w); },
         {{1.9f, 0, -5}, {0, 0, 1}}, false, 0, {}},
        {"rotation turns the face the ray meets",
         [](Scene& s, PhysicsWorld& w) {
             auto& go = s.CreateGameObject("box");
             go.GetTransform().SetPosition({0, 0, 10});
             // Turned by 45 degrees, the box points an edge at the ray, 0.7071 in front of its
             // centre. At x 0.3 the slanted face lies 0.3 further back, so the ray meets it at z
             // 10 - 0.4071 = 9.5929.
             go.GetTransform().SetRotation(AboutY(45));
             go.AddComponent<BoxCollider>(w);
         },
         {{0.3f, 0, 0}, {0, 0, 1}}, true, 10.0f - (0.70710678f - 0.3f), {0.70710678f, 0, -0.70710678f}},
        {"a rotated corner leaves room beside it",
         [](Scene& s, PhysicsWorld& w) {
             auto& go = s.CreateGameObject("box");
             go.GetTransform().SetPosition({0, 0, 10});
             // Turning about Y leaves the height at -0.5 to 0.5, so the ray at y 0.6 passes above
             // the box.
             go.GetTransform().SetRotation(AboutY(45));
             go.AddComponent<BoxCollider>(w);
         },
         {{0.0f, 0.6f, 0}, {0, 0, 1}}, false, 0, {}},
        {"parent scale and child rotation compose, collider centre and size included",
         [](Scene& s, PhysicsWorld& w) {
             auto& parent = s.CreateGameObject("parent");
             parent.GetTransform().SetLocalScale({2, 2, 2});
             auto& child = parent.CreateChild("box");
             child.GetTransform().SetLocalRotation(AboutX(90)); // the long local Z now runs along world Y
             // Centre 1 and size 4 give the local z range; the rotation negates it and the parent
             // doubles it. Without the parent's scale it would end at y -3 and the ray at y -4
             // would miss. The ray enters at z -1, which is 9 from z -10.
             child.AddComponent<BoxCollider>(w, glm::vec3(0, 0, 1), glm::vec3(1, 1, 4));
         },
         // Local z in [-1, 3] maps to world y in [-6, 2]; local y (size 1) to world z in [-1, 1].
         {{0, -4.0f, -10}, {0, 0, 1}}, true, 9.0f, {0, 0, -1}},
        {"a zero scale has no volume",
         [](Scene& s, PhysicsWorld& w) {
             auto& go = s.CreateGameObject("box");
             // Flattens the box into the very plane the ray runs in, which must still count as a
             // miss.
             go.GetTransform().SetLocalScale({1, 0, 1});
             go.AddComponent<BoxCollider>(w);
         },
         {{0, 0, -5}, {0, 0, 1}}, false, 0, {}},
        {"a box behind the origin is not hit",
         [](Scene& s, PhysicsWorld& w) {
             auto& go = s.CreateGameObject("box");
             go.GetTransform().SetPosition({0, 0, -5});
             go.AddComponent<BoxCollider>(w);
         },
         {{0, 0, 0}, {0, 0, 1}}, false, 0, {}},
        {"a ray parallel to a face outside it misses",
         [](Scene& s, PhysicsWorld& w) { s.CreateGameObject("box").AddComponent<BoxCollider>(w); },
         {{0.5001f, 0, -5}, {0, 0, 1}}, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own scene and world, so a box from an earlier case cannot be hit.
        SceneManager scenes;
        PhysicsWorld w;
        c.Build(scenes.CreateScene("case"), w);
        RaycastHit hit;
        // A wrong answer here ends the whole test, because the hit's fields could not be compared;
        // the trace above names the case.
        ASSERT_EQ(w.Raycast(c.CastRay, hit), c.Hits);
        if (!c.Hits) continue;
        EXPECT_NEAR(hit.Distance, c.Distance, kTolerance);
        ExpectNear(hit.Normal, c.Normal);
        ExpectNear(hit.Point, c.CastRay.Origin + glm::normalize(c.CastRay.Direction) * c.Distance);
    }
}

TEST_F(RaycastTest, ARayStartingInsideABoxSeesWhatLiesBeyondIt) {
    Box("around the origin", {0, 0, 0}, {4, 4, 4});
    // The box spans z -2 to 2 and the ray only leaves it, at z 2. Leaving a box is no hit, so
    // nothing is reported until another box is entered.
    EXPECT_EQ(Cast({{0, 0, 0}, {0, 0, 1}}), "");
    Box("beyond", {0, 0, 10});
    RaycastHit hit;
    EXPECT_EQ(Cast({{0, 0, 0}, {0, 0, 1}}, &hit), "beyond");
    EXPECT_NEAR(hit.Distance, 9.5f, kTolerance);
}

TEST_F(RaycastTest, OnlyEnabledCollidersOfActiveObjectsAreHit) {
    auto& near = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    near.SetEnabled(false);
    EXPECT_EQ(Cast(ray), "far");
    near.SetEnabled(true);
    EXPECT_EQ(Cast(ray), "near");

    near.GetGameObject().SetActive(false);
    EXPECT_EQ(Cast(ray), "far");
    near.GetGameObject().SetActive(true);
    EXPECT_EQ(Cast(ray), "near");

    // Takes the collider out of the world at once, as the count below shows. The near reference
    // must not be used after this.
    DestroyImmediate(near.GetGameObject());
    EXPECT_EQ(Cast(ray), "far");
    EXPECT_EQ(world.ColliderCount(), 1);
}

TEST_F(RaycastTest, MovedCollidersAreSeenAfterTheNextStepOrASync) {
    auto& box = Box("box", {0, 0, 5});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    ASSERT_EQ(Cast(ray), "box");

    box.GetTransform().SetPosition({0, 3, 5});
    // No time passes, yet the call is enough for casts to see the new place: the box now spans y
    // 2.5 to 3.5 and the ray runs below it.
    world.Advance(0.0f);
    EXPECT_EQ(Cast(ray), "");

    box.GetTransform().SetPosition({0, 0, 7});
    world.SyncTransforms();
    RaycastHit hit;
    ASSERT_EQ(Cast(ray, &hit), "box");
    EXPECT_NEAR(hit.Distance, 6.5f, kTolerance);

    // Changing the box itself needs no sync.
    box.SetSize({1, 1, 3});
    ASSERT_EQ(Cast(ray, &hit), "box");
    // A depth of 3 around z 7 spans 5.5 to 8.5, so the near face has come one unit closer.
    EXPECT_NEAR(hit.Distance, 5.5f, kTolerance);
}

TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    Box("box", {0, 0, 5});
    RaycastHit hit;
    // A marker value: it must survive all three casts, since a refused ray may not write to the
    // hit.
    hit.Distance = -1.0f;
    EXPECT_FALSE(world.Raycast({{0, 0, 0}, {0, 0, 0}}, hit));
    EXPECT_FALSE(world.Raycast({{0, 0, 0}, {0, 0, NAN}}, hit));
    EXPECT_FALSE(world.Raycast({{INFINITY, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.Distance, -1.0f);
}

TEST(PhysicsWorldLifetimeTest, CollidersAndBodiesOutliveTheirWorldSafely) {
    SceneManager scenes;
    auto world = std::make_unique<PhysicsWorld>();
    auto& go = scenes.CreateScene("s").CreateGameObject("box");
    auto& collider = go.AddComponent<BoxCollider>(*world);
    auto& body = go.AddComponent<Rigidbody>(*world);
    // The world goes first. The components then report no world, and disabling, resizing and
    // destroying them must still work.
    world.reset();
    EXPECT_EQ(collider.World(), nullptr);
    EXPECT_EQ(body.World(), nullptr);
    body.SetEnabled(false);
    collider.SetSize({2, 2, 2});
    DestroyImmediate(go);
}

// A camera's ray through a screen point goes straight into a cast: the box drawn at a pixel is
// the one hit there, and a pixel beside it misses.
TEST_F(RaycastTest, ACameraRayThroughAScreenPointHitsTheBoxSeenThere) {
    Box("crate", {2, 1, 8});
    GameObject& eye = scene.CreateGameObject("camera");
    eye.GetTransform().SetPosition({0, 3, -2});
    eye.GetTransform().LookAt({0, 0, 6});
    Camera& camera = eye.AddComponent<Camera>();
    // Screen points are in pixels of this target, so the size is set before either conversion.
    camera.SetTargetSize({800, 600});

    const glm::vec3 seen = camera.WorldToScreenPoint({2, 1, 7.5f}); // the middle of the near face
    RaycastHit hit;
    ASSERT_EQ(Cast(camera.ScreenPointToRay(glm::vec2(seen)), &hit), "crate");
    ExpectNear(hit.Normal, {0, 0, -1});
    // The point has gone to screen space and back, so it is allowed more error than kTolerance.
    EXPECT_LT(glm::length(hit.Point - glm::vec3(2, 1, 7.5f)), 1e-3f);
    EXPECT_EQ(Cast(camera.ScreenPointToRay(glm::vec2(seen) + glm::vec2(-200.0f, 0.0f))), "");
}
