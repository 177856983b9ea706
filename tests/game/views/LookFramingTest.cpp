#include <gtest/gtest.h>

#include "e2e/game/GameHarness.h"
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextLabel.h"
#include "game/scene/Scenery.h"
#include "game/views/DominoView.h"
#include "game/views/PlayerView.h"
#include "game/views/ViewLayers.h"
#include "game/views/look/DominoMeshes.h"
#include "game/views/look/PlayLayout.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLayers.h"
#include "game/systems/SystemsCommon.h"

namespace {

using ECS::Game::Views::Look::PlayLayout;
using ECS::Game::Views::Look::ScreenRect;

glm::vec2 Screen(const engine::Camera& camera, glm::vec3 world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}


// Where a tile of the track or the pool shows: the screen rectangle (in fractions) around the
// eight corners of its visible body.
ScreenRect Bounds(const engine::Camera& camera, const ECS::Game::Views::DominoView& tile, glm::ivec2 size) {
    using namespace ECS::Game::Views::Look;
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (float x : {-TileWidth * 0.5f, TileWidth * 0.5f})
        for (float y : {0.0f, TileHeight})
            for (float z : {-TileLength * 0.5f, TileLength * 0.5f}) {
                const glm::vec2 p = Screen(camera, tile.DominoViewRoot->TransformPoint({x, y, z})) / glm::vec2(size);
                r = {std::min(r.X0, p.x), std::min(r.Y0, p.y), std::max(r.X1, p.x), std::max(r.Y1, p.y)};
            }
    return r;
}

// The play screen at one moment: the pool tiles sit inside the tray's tile area and draw on the
// pool's own camera (over the scene); no track tile from the walker's on overlaps the tray (nor
// its caption band, where the banner goes); the walker's tile and the tiles around the next gap
// stay clear of the HUD band too.
void ExpectNothingHidesThePlay(GameHarness& h, glm::ivec2 size, const char* moment) {
    SCOPED_TRACE(moment);
    using namespace ECS::Game::Systems;
    using ECS::Utils::Extensions::MonoLinkComponent;
    using ECS::Game::Views::DominoView;
    const engine::Camera& camera = h.Camera();
    const PlayLayout layout = PlayLayout::For(static_cast<float>(size.x) / static_cast<float>(size.y));
    auto& world = *h.World();
    const engine::Camera* poolCamera = nullptr;
    for (const engine::Camera* c : camera.GetGameObject().GetComponentsInChildren<engine::Camera>())
        if (c != &camera && (c->CullingMask & engine::RenderLayers::Bit(ECS::Game::Views::PoolLayer))) poolCamera = c;
    ASSERT_NE(poolCamera, nullptr);
    EXPECT_GT(poolCamera->Depth, camera.Depth) << "the pool draws after the scene";
    EXPECT_EQ(poolCamera->CullingMask & camera.CullingMask, 0u) << "the cameras share a layer";

    auto& pool = world.GetFilter<engine::ecs::Inc<MonoLinkComponent<DominoView>, InPoolComponent>>();
    ASSERT_GT(pool.Count(), 0u);
    constexpr float slack = 0.005f;
    for (uint32_t k = 0; k < pool.Count(); ++k) {
        const DominoView& tile = *pool.Get<MonoLinkComponent<DominoView>>(k).View;
        const ScreenRect r = Bounds(camera, tile, size);
        EXPECT_GE(r.X0, layout.Tiles.X0 - slack);
        EXPECT_LE(r.X1, layout.Tiles.X1 + slack);
        EXPECT_GE(r.Y0, layout.Tiles.Y0 - slack);
        EXPECT_LE(r.Y1, layout.Tiles.Y1 + slack);
        EXPECT_TRUE(poolCamera->CullingMask & engine::RenderLayers::Bit(tile._meshRenderer->Layer))
            << "a pool tile is not drawn by the pool's camera";
    }

    const int walker = world.GetFilter<engine::ecs::Inc<PlayerComponent>>().Get<PlayerComponent>(0).CurrentDominoPositionIndex;
    auto& last = world.GetFilter<engine::ecs::Inc<DominoComponent, PositionComponent, LastComponent>>();
    const int gap = last.Count() > 0 ? last.Get<PositionComponent>(0).Value + 1 : walker;
    auto& track = world.GetFilter<engine::ecs::Inc<MonoLinkComponent<DominoView>, PositionComponent>,
                                  engine::ecs::Exc<InPoolComponent, DelayedDestroyComponent>>();
    int checked = 0;
    for (uint32_t k = 0; k < track.Count(); ++k) {
        const int index = track.Get<PositionComponent>(k).Value;
        if (index < walker) continue;
        const ScreenRect r = Bounds(camera, *track.Get<MonoLinkComponent<DominoView>>(k).View, size);
        EXPECT_FALSE(r.Overlaps(layout.Tray)) << "track tile " << index << " under the pool tray, top at " << r.Y1;
        if (index <= gap + 1) {
            ++checked;
            EXPECT_FALSE(r.Overlaps(layout.Hud)) << "track tile " << index << " under the HUD";
            EXPECT_GE(r.X0, 0.0f) << index;
            EXPECT_LE(r.X1, 1.0f) << index;
        }
    }
    EXPECT_GE(checked, 2);
}

} // namespace

// At the level's start, at the tutorial stop and in the middle of the level (a tile placed,
// the walk on), in portrait phones and a landscape window.
TEST(LookFramingTest, NothingHidesThePlayInEitherOrientation) {
    for (glm::ivec2 size : {glm::ivec2(390, 844), glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        GameHarness h;
        h.Platform->SetDrawableSize(size);
        h.StartLevel();
        h.Frames(2);
        ExpectNothingHidesThePlay(h, size, "level start");
        // Level 0: the first gap takes {2, 2}; the walker stops before the second.
        h.TapTile({2, 2});
        ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == GameHarness::EGameStage::Tutorial; }, 20));
        ExpectNothingHidesThePlay(h, size, "tutorial stop");
        h.TapTile({5, 2});
        ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == GameHarness::EGameStage::Play; }, 1));
        h.Frames(90);
        if (h.Stage() == GameHarness::EGameStage::Play && h.ActivePoolTiles() > 0) ExpectNothingHidesThePlay(h, size, "mid-level");
    }
}

// The layout's parts tile the screen without overlapping in both orientations.
TEST(LookFramingTest, PlayLayoutKeepsItsPartsApart) {
    for (float aspect : {390.0f / 844.0f, 0.5625f, 1.0f, 1280.0f / 720.0f, 2.2f}) {
        SCOPED_TRACE(aspect);
        const PlayLayout l = PlayLayout::For(aspect);
        EXPECT_EQ(l.Landscape, aspect > 1.0f);
        EXPECT_FALSE(l.Play.Overlaps(l.Tray));
        EXPECT_FALSE(l.Play.Overlaps(l.Hud));
        EXPECT_FALSE(l.Tray.Overlaps(l.Hud));
        EXPECT_FALSE(l.Tiles.Overlaps(l.Caption));
        EXPECT_GT(l.Play.Width() * l.Play.Height(), 0.45f) << "the play area is most of the screen";
        EXPECT_GT(l.WalkerX, l.Play.X0);
        EXPECT_LT(l.WalkerX, l.Play.X1);
        EXPECT_GT(l.WalkerY, l.Play.Y0);
        EXPECT_LT(l.WalkerY, l.Play.Y1);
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

    // Hidden below 0.4 once placed: only the bottom face of a unit box lies wholly under it;
    // raised by 1, nothing does.
    MeshPart sunk{box, glm::mat4(1.0f), 0, 0.4f};
    MeshPart raised{box, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 1.0f, 0.0f)), 0, 0.4f};
    EXPECT_EQ(ECS::Game::Scene::MergeParts({sunk}, 1).Indices.size(), box.Indices.size() - 6);
    EXPECT_EQ(ECS::Game::Scene::MergeParts({raised}, 1).Indices.size(), box.Indices.size());
}
