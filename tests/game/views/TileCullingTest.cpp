#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/views/look/TileCulling.h"

namespace {

using ECS::Game::Views::Look::TileCulling;

struct CullingScene {
    engine::SceneManager Scenes;
    engine::Scene& Main = Scenes.CreateScene("Main");
    engine::Camera& Camera = Main.CreateGameObject("Camera").AddComponent<engine::Camera>();
    TileCulling& Culling = Camera.GetGameObject().AddComponent<TileCulling>();

    CullingScene() {
        Camera.SetTargetSize({1280, 720});
        Camera.Lens.Far = 100.0f;
        Culling.Target = &Camera;
    }
    engine::GameObject& Tile(glm::vec3 at) {
        engine::GameObject& tile = Main.CreateGameObject("Tile");
        tile.GetTransform().SetPosition(at);
        return tile;
    }
};

} // namespace

// The camera looks along +z: a tile ahead is shown, tiles behind it, far aside or past the far
// plane are hidden; each changes state as the camera turns toward it.
TEST(TileCullingTest, OnlyTilesInTheCameraViewStayActive) {
    struct Case {
        glm::vec3 At;
        bool Shown;
    };
    const Case cases[] = {{{0, 0, 10}, true},     {{0, 0, -10}, false}, {{300, 0, 10}, false},
                          {{0, 0, 150}, false},   {{0, 0, 101}, true} /* within the margin */,
                          {{0, 0, 0.2f}, true} /* touching the near plane */};
    CullingScene s;
    std::vector<engine::GameObject*> tiles;
    for (const Case& c : cases) {
        tiles.push_back(&s.Tile(c.At));
        s.Culling.Add(*tiles.back(), nullptr);
    }
    s.Culling.Update();
    for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->ActiveSelf(), cases[i].Shown) << i;

    s.Camera.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    s.Culling.Update();
    EXPECT_FALSE(tiles[0]->ActiveSelf());
    EXPECT_TRUE(tiles[1]->ActiveSelf());
}

// The animator is held while its tile is out of view and given back when the tile returns; one
// its owner disabled stays disabled. A tile added hidden is shown at the next check if in view;
// destroyed tiles are forgotten.
TEST(TileCullingTest, AnimatorsAreHeldOnlyByTheCullingAndDestroyedTilesAreForgotten) {
    CullingScene s;
    engine::GameObject& near = s.Tile({0, 0, 10});
    engine::GameObject& behind = s.Tile({0, 0, -10});
    engine::GameObject& quiet = s.Tile({0, 0, -10});
    auto& nearAnimator = near.AddComponent<engine::anim::Animator>();
    auto& behindAnimator = behind.AddComponent<engine::anim::Animator>();
    auto& quietAnimator = quiet.AddComponent<engine::anim::Animator>();
    quietAnimator.SetEnabled(false);
    near.SetActive(false);
    s.Culling.Add(near, &nearAnimator);
    s.Culling.Add(behind, &behindAnimator);
    s.Culling.Add(quiet, &quietAnimator);
    EXPECT_FALSE(nearAnimator.Enabled()); // added hidden: held until shown

    s.Culling.Update();
    EXPECT_TRUE(near.ActiveSelf());
    EXPECT_TRUE(nearAnimator.Enabled());
    EXPECT_FALSE(behind.ActiveSelf());
    EXPECT_FALSE(behindAnimator.Enabled());
    EXPECT_EQ(s.Culling.Culled(), 2u);

    behind.GetTransform().SetPosition({0, 0, 20});
    quiet.GetTransform().SetPosition({0, 0, 20});
    s.Culling.Update();
    EXPECT_TRUE(behind.ActiveSelf());
    EXPECT_TRUE(behindAnimator.Enabled());
    EXPECT_TRUE(quiet.ActiveSelf());
    EXPECT_FALSE(quietAnimator.Enabled());

    s.Scenes.DestroyNow(near);
    s.Culling.Update();
    EXPECT_EQ(s.Culling.Count(), 2u);
}
