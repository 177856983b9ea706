#include <gtest/gtest.h>

#include "e2e/game/GameHarness.h"
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextLabel.h"
#include "game/scene/Scenery.h"
#include "game/views/DominoView.h"
#include "game/views/PlayerView.h"

namespace {

glm::vec2 Screen(const engine::Camera& camera, glm::vec3 world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

} // namespace

// In portrait and landscape the pool row stays inside the bottom of the view, below the
// character, and each dot label sits between its tile and the next pool slot.
TEST(LookFramingTest, PoolRowAndLabelsStayClearForEveryAspect) {
    for (glm::ivec2 size : {glm::ivec2(405, 720), glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        GameHarness h;
        h.Platform->SetDrawableSize(size);
        h.StartLevel();
        h.Frames(2);
        const engine::Camera& camera = h.Camera();
        auto* player = h.App.Scenes().FindObjectOfType<ECS::Game::Views::PlayerView>();
        ASSERT_NE(player, nullptr);
        const float playerFeet = Screen(camera, player->GetTransform().Position()).y;

        auto& pool = h.World()->GetFilter<engine::ecs::Inc<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>,
                                                           ECS::Game::Systems::InPoolComponent>>();
        ASSERT_GT(pool.Count(), 0u);
        const auto& tile = *pool.Get<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>>(0).View;
        const engine::Transform& slot = *tile.DominoViewRoot;
        // The corners of a full row of four slots, in the pool slot's own plane.
        const engine::Transform& row = *slot.Parent()->Parent()->Parent();
        for (glm::vec3 corner : {glm::vec3(-2.44f, 0.0f, -0.9f), glm::vec3(2.44f, 0.0f, 0.9f)}) {
            const glm::vec2 p = Screen(camera, row.TransformPoint(corner));
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, static_cast<float>(size.x));
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LT(p.y, playerFeet - 0.05f * static_cast<float>(size.y));
        }
        const float tileRight = Screen(camera, slot.TransformPoint({0.4f, 0.22f, 0.0f})).x;
        const float nextSlotLeft = Screen(camera, slot.TransformPoint({1.22f - 0.4f, 0.22f, 0.0f})).x;
        for (const engine::TextLabel* label : {tile._sideA, tile._sideB}) {
            const float x = Screen(camera, label->GetTransform().Position()).x;
            EXPECT_GT(x, tileRight);
            EXPECT_LT(x, nextSlotLeft);
        }
    }
}

TEST(SceneryTest, MergedPartsGroupBySlotAndKeepTheirPlacement) {
    using ECS::Game::Scene::MeshPart;
    const engine::Mesh box = engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    const engine::Mesh merged = ECS::Game::Scene::MergeParts(
        {{box, glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 0.0f, 0.0f)), 1}, {box, glm::mat4(1.0f), 0}, {box, glm::mat4(1.0f), 1}}, 2);
    ASSERT_EQ(merged.SubMeshCount(), 2);
    EXPECT_EQ(merged.GetSubMesh(0).IndexCount, box.Indices.size());
    EXPECT_EQ(merged.GetSubMesh(1).IndexCount, 2 * box.Indices.size());
    EXPECT_FLOAT_EQ(merged.BoundsMax().x, 5.5f);
    EXPECT_FLOAT_EQ(merged.BoundsMin().x, -0.5f);
}
