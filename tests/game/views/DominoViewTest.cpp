/*
 * Checks how tiles and the character look and move, on the real game with a level started. The
 * fixture makes extra tiles through the game's look; a tile's body, labels and outline are made
 * only when a frame shows it, so NewTile runs one frame before handing the tile out. Effects that
 * take time, such as tipping over, falling and dancing, are checked by letting frames pass and
 * reading the state afterwards. The mesh test uses a harness of its own and never starts the
 * level.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "e2e/game/GameHarness.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/TextLabel.h"
#include "game/views/PlayerView.h"
#include "game/views/look/GameLook.h"

using ECS::Game::Views::AlignType;
using ECS::Game::Views::DominoView;

namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own game and no tile carries
// over.
struct ViewFixture : ::testing::Test {
    void SetUp() override { h.StartLevel(); }
    DominoView& NewTile() {
        DominoView& view = h.Game.Game().Look().InstantiateDomino("Domino");
        // Without this frame the label, body and outline pointers that the tests read would not be
        // set yet.
        h.Frames(1);
        return view;
    }
    engine::Transform& Walker() { return h.App.Scenes().GetActiveScene()->CreateGameObject("Walker").GetTransform(); }
    GameHarness h;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

} // namespace

TEST_F(ViewFixture, ThePathRunsFromEntryToExitForBothAlignments) {
    // One odd and one even index, because the parity decides the alignment: 7 lies vertical, 8
    // horizontal.
    for (int index : {7, 8}) {
        DominoView& tile = NewTile();
        tile.SetPosition(index * 1.63f, index * 0.53f, index, glm::vec3(0.0f));
        EXPECT_EQ(tile.alignType, index % 2 ? AlignType::Vertical : AlignType::Horizontal);
        engine::Transform& walker = Walker();
        tile.PlacePlayer(walker, 0.0f);
        ExpectNear(walker.Position(), tile.PathPosition(tile.Path.StartA));
        tile.PlacePlayer(walker, 1.0f);
        ExpectNear(walker.Position(), tile.PathPosition(tile.Path.StartB));
        tile.PlacePlayer(walker, 0.5f);
        const glm::vec3 middle = walker.Position();
        // The ends alone would also be right for a path that collapsed to a point, so the middle
        // must lie clearly away from both.
        EXPECT_GT(glm::length(middle - tile.PathPosition(tile.Path.StartA)), 0.3f);
        EXPECT_GT(glm::length(middle - tile.PathPosition(tile.Path.StartB)), 0.3f);
    }
}

TEST_F(ViewFixture, PathsOfNeighbouringTilesJoin) {
    DominoView& odd = NewTile();
    DominoView& even = NewTile();
    odd.SetPosition(5 * 1.63f, 5 * 0.53f, 5, glm::vec3(0.0f));
    even.SetPosition(6 * 1.63f, 6 * 0.53f, 6, glm::vec3(0.0f));
    // The exit of tile 5 must be the entry of tile 6, or the character would jump when crossing.
    // This relies on both tiles being placed with the same step per index.
    ExpectNear(odd.PathPosition(odd.Path.StartB), even.PathPosition(even.Path.StartA));
}

TEST_F(ViewFixture, DotsHideAtMinusOneAndTurnTheBodyOnlyOneWay) {
    DominoView& tile = NewTile();
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    tile.SetDots(-1, -1);
    EXPECT_FALSE(tile._sideA->Enabled());
    EXPECT_FALSE(tile._sideB->Enabled());
    EXPECT_EQ(tile.MeshTransform->LocalRotation(), identity);
    tile.SetDots(5, 2);
    EXPECT_EQ(tile._sideA->Text(), "5");
    EXPECT_TRUE(tile._sideB->Enabled());
    EXPECT_NE(tile.MeshTransform->LocalRotation(), identity);
    // The body's rotation depends on the pairs a tile has had before, not just on the current one,
    // so the order of SetDots calls matters.
    tile.SetDots(2, 5);
    EXPECT_NE(tile.MeshTransform->LocalRotation(), identity) << "never turned back";
}

// A tile is built with only its place and path; its body, outline and labels are made when the
// culling first shows it, and what was set on it meanwhile is then on screen exactly as if the
// parts had existed all along.
TEST_F(ViewFixture, ATileShowsWhatWasSetOnItBeforeItsPartsWereMade) {
    const auto mesh = std::make_shared<engine::Mesh>();
    const auto material = ECS::Game::Views::Look::GameLook::MakeMaterial({0.2f, 0.4f, 0.6f, 1.0f});
    const auto apply = [&](DominoView& tile) {
        // The first pair turns the body and the second replaces the numbers. A pending tile
        // therefore has to remember the turn as well as the latest pair.
        tile.SetDots(5, 2);
        tile.SetDots(1, 4);
        tile.SetMesh(mesh);
        tile.SetMaterial(material, nullptr, material, false);
        tile.EnableOutline(true);
        tile.SetHighlight(true);
    };
    DominoView& early = h.Game.Game().Look().InstantiateDomino("Domino");
    ASSERT_TRUE(early.VisualPending());
    EXPECT_EQ(early.MeshTransform, nullptr);
    // Must come before NewTile, whose frame could already make this tile's parts.
    apply(early);
    DominoView& late = NewTile();
    ASSERT_FALSE(late.VisualPending());
    apply(late);
    h.Frames(1);
    ASSERT_FALSE(early.VisualPending());
    ASSERT_NE(early.MeshTransform, nullptr);

    // Much is compared with the tile that had its parts all along, so the test keeps holding when
    // the look's own values are changed.
    EXPECT_EQ(early._sideA->Text(), late._sideA->Text());
    EXPECT_EQ(early._sideB->Text(), "4");
    EXPECT_EQ(early.MeshTransform->LocalRotation(), late.MeshTransform->LocalRotation()) << "turned by the first pair";
    EXPECT_EQ(early._meshFilter->GetMesh(), mesh);
    EXPECT_EQ(early._meshRenderer->GetMaterials(), late._meshRenderer->GetMaterials());
    EXPECT_TRUE(early.Ouline->GetGameObject().ActiveSelf());
    EXPECT_FALSE(early.MeshTransform->GetGameObject().ActiveSelf());
    const auto* glow = early.MeshTransform->GetGameObject().GetComponent<engine::OutlineEffect>();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->Enabled());
    EXPECT_EQ(early.Ouline_->Width, late.Ouline_->Width);
}

TEST_F(ViewFixture, ATileTipsOverOnlyOnce) {
    DominoView& tile = NewTile();
    tile.OnWrongDomino();
    // Keeps the handle of the first fall. It must have ended before the second call, since a path
    // still running would be mistaken for a new one.
    const auto first = tile.rotationPath;
    h.Frames(150);
    EXPECT_FALSE(first.IsActive());
    tile.OnWrongDomino();
    EXPECT_FALSE(tile.rotationPath.IsActive());
}

TEST_F(ViewFixture, AResetBeforeTheFallStartsKeepsTheCharacterKinematic) {
    auto* player = h.App.Scenes().FindObjectOfType<ECS::Game::Views::PlayerView>();
    player->OnFall();
    // The fall starts after a delay, and 10 frames stay within it, so Reinitialize has to cancel a
    // fall that is still waiting.
    h.Frames(10);
    player->Reinitialize();
    h.Frames(60);
    EXPECT_TRUE(player->Body->IsKinematic());
    // Shows that 30 frames are enough for a fall to start, which gives the 60 quiet frames above
    // their meaning.
    player->OnFall();
    h.Frames(30);
    EXPECT_FALSE(player->Body->IsKinematic());
}

TEST_F(ViewFixture, DanceDoesNotRestartWhileItPlays) {
    auto* player = h.App.Scenes().FindObjectOfType<ECS::Game::Views::PlayerView>();
    player->OnDance();
    h.Frames(20);
    ASSERT_EQ(player->Animator->CurrentStateName(), "Dance");
    const float time = player->Animator->NormalizedTime();
    player->OnDance();
    // A trigger left set would restart the dance later, even if nothing changed at once; the
    // growing time below rules out an immediate restart.
    EXPECT_FALSE(player->Animator->IsTriggerSet("OnDance"));
    h.Frames(1);
    EXPECT_GT(player->Animator->NormalizedTime(), time);
}

TEST(GameLookTest, EveryPairHasItsMeshAndUnknownNamesFail) {
    GameHarness h;
    auto& look = h.Game.Game().Look();
    const auto& prefabs = h.Game.Game().Config().Prefabs->PrefabsList();
    // The first level shows a few pairs; the others are built when a tile first asks.
    EXPECT_LT(look.MeshCount(), 21);
    // Asking for each listed pair builds the meshes still missing, which brings the count to 21.
    for (const auto& element : prefabs.DominoMeshes) EXPECT_TRUE(look.GetDominoMesh(prefabs, element.SideA, element.SideB));
    EXPECT_EQ(look.MeshCount(), 21);
    // Both orders return the same mesh object, so a pair is stored once whichever side comes
    // first.
    EXPECT_EQ(look.GetDominoMesh(prefabs, 5, 2), look.GetDominoMesh(prefabs, 2, 5));
    EXPECT_EQ(look.GetDominoMesh(prefabs, 5, 2)->SubMeshCount(), 4);
    // Unknown pairs and prefab names throw, so a mistake in the configuration does not pass
    // silently as a missing mesh.
    EXPECT_THROW(look.GetDominoMesh(prefabs, 7, 1), std::invalid_argument);
    EXPECT_THROW(look.InstantiateDomino("Nothing"), std::invalid_argument);
}
