/*
 * Checks the camera's conversions between world space, screen points and rays. World points are
 * projected to the screen and, in the first test, sent back as rays that must pass through them,
 * for both kinds of projection. The other tests pin down the conventions: forward is positive z,
 * screen y grows upwards, and the screen point's z is the distance in front of the camera.
 */
#include "engine/render/CameraMath.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CameraMathTest, RayThroughAScreenPointMeetsTheWorldPointSeenThere) {
    const glm::ivec4 viewport(0, 0, 1280, 720);
    const glm::quat rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)); // looking down a little
    const glm::mat4 view = CameraMath::View({0.0f, 5.0f, -8.0f}, rotation);
    for (EProjection projection : {EProjection::Perspective, EProjection::Orthographic}) {
        SCOPED_TRACE(static_cast<int>(projection));
        const glm::mat4 proj = CameraMath::Projection({.Projection = projection}, 1280.0f / 720.0f);
        for (const glm::vec3 world : {glm::vec3(0.0f), glm::vec3(2.0f, 1.0f, 3.0f), glm::vec3(-4.0f, 0.5f, 6.0f)}) {
            const glm::vec3 screen = CameraMath::WorldToScreenPoint(view, proj, viewport, world);
            EXPECT_GT(screen.z, 0.0f);
            // Only x and y are passed on, so the ray must find the point without its depth.
            const physics::Ray ray = CameraMath::ScreenPointToRay(view, proj, viewport, glm::vec2(screen));
            EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
            // The dot product is the distance along the ray to the point nearest to the world
            // point, which holds only because the direction has length 1.
            const glm::vec3 closest = ray.GetPoint(glm::dot(world - ray.Origin, ray.Direction));
            EXPECT_LT(glm::length(closest - world), 1e-3f);
        }
    }
}

TEST(CameraMathTest, ScreenCentreLooksForwardAndScreenYGrowsUpwards) {
    // The viewport does not start at zero, so a forgotten offset shows up: the centre is 100 + 800
    // / 2 = 500 and 50 + 600 / 2 = 350.
    const glm::ivec4 viewport(100, 50, 800, 600);
    const glm::mat4 view = CameraMath::View(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    const glm::mat4 proj = CameraMath::Projection({}, 800.0f / 600.0f);
    const physics::Ray centre = CameraMath::ScreenPointToRay(view, proj, viewport, {500.0f, 350.0f});
    EXPECT_NEAR(centre.Direction.z, 1.0f, 1e-5f);
    const glm::vec3 above = CameraMath::WorldToScreenPoint(view, proj, viewport, {0.0f, 1.0f, 5.0f});
    const glm::vec3 right = CameraMath::WorldToScreenPoint(view, proj, viewport, {1.0f, 0.0f, 5.0f});
    EXPECT_GT(above.y, 350.0f);
    EXPECT_GT(right.x, 500.0f);
    EXPECT_NEAR(above.z, 5.0f, 1e-4f);
    EXPECT_LT(CameraMath::WorldToScreenPoint(view, proj, viewport, {0.0f, 0.0f, -3.0f}).z, 0.0f);
}

TEST(CameraMathTest, OrthographicSizeIsHalfTheViewHeight) {
    const glm::ivec4 viewport(0, 0, 200, 100);
    const glm::mat4 view = CameraMath::View(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    // A size of 2 with an aspect of 2 shows 2 units up and down and 4 to each side. So y = 2 lands
    // on the top edge at 100 and x = -4 on the left edge at 0, whatever the distance.
    const glm::mat4 proj = CameraMath::Projection({.Projection = EProjection::Orthographic, .OrthographicSize = 2.0f}, 2.0f);
    EXPECT_NEAR(CameraMath::WorldToScreenPoint(view, proj, viewport, {0.0f, 2.0f, 10.0f}).y, 100.0f, 1e-3f);
    EXPECT_NEAR(CameraMath::WorldToScreenPoint(view, proj, viewport, {-4.0f, 0.0f, 10.0f}).x, 0.0f, 1e-3f);
}

} // namespace
} // namespace engine
