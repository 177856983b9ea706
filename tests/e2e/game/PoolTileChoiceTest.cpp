#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "game/bot/LevelPlan.h"
#include "game/bot/PoolTileChoice.h"
#include "game/ecs/components/DelayedDestroyComponent.h"
#include "game/ecs/components/track/NextComponent.h"
#include "e2e/game/GameHarness.h"

using ECS::Game::Bot::ChoosePoolTile;
using ECS::Game::Bot::LevelPlan;
using ECS::Game::Systems::DominoComponent;
using ECS::Game::Systems::InPoolComponent;
using ECS::Game::Views::DominoView;
using engine::ecs::Inc;

namespace {

// Level 3 at its start, the gap at place 3 after {6, 2}; the winning line puts {2, 3} there. The
// tile after the gap is emptied, so that a tile other than the planned one fits as well (a trap),
// and the pool is set to: 0 the trap {2, 5}, 1 the planned {2, 3}, 2 and 3 two misfits.
struct Level3Pool {
    static GameHarness::HeadlessGameDesc StoredAt3() {
        GameHarness::HeadlessGameDesc desc;
        desc.StoredProgress = GameHarness::StoredAt(3);
        return desc;
    }

    Level3Pool() : h(StoredAt3()) {
        h.StartLevel();
        auto& pool = h.World()->GetFilter<Inc<ECS::Utils::Extensions::MonoLinkComponent<DominoView>, InPoolComponent>>();
        h.RunUntil([&] { return pool.Count() >= 4; }, 1); // the pool fills a tile a tick
        plan.Make(h.Game.Game().Config().Game->LevelConfigs(), 3);

        auto& next = h.World()->GetFilter<Inc<DominoComponent, ECS::Game::Systems::NextComponent>>();
        if (next.Count() > 0) next.Get<DominoComponent>(0) = DominoComponent::Empty;
        const DominoComponent values[] = {{2, 5}, {2, 3}, {4, 3}, {4, 1}};
        for (uint32_t i = 0; i < pool.Count() && i < 4; ++i) {
            pool.GetEntity(i).Get<DominoComponent>() = values[i];
            tiles.push_back(pool.Get<ECS::Utils::Extensions::MonoLinkComponent<DominoView>>(i).View);
            tiles.back()->GetGameObject().SetActive(true);
        }
    }

    GameHarness h;
    LevelPlan plan;
    std::vector<DominoView*> tiles;
};

} // namespace

TEST(PoolTileChoiceTest, TheFittingChoiceIsThePlannedTileAndHiddenOrDyingTilesAreNeverChosen) {
    struct Case {
        const char* name;
        std::function<void(Level3Pool&)> change;
        int fitting;    // index into the pool, -1: none
        int notFitting;
    };
    const Case cases[] = {
        {"the plan's tile, not the trap before it", [](Level3Pool&) {}, 1, 2},
        {"without a plan, the first tile that fits", [](Level3Pool& p) { p.plan.Make({}, 3); }, 0, 2},
        {"the planned tile hidden: the trap is still left", [](Level3Pool& p) { p.tiles[1]->GetGameObject().SetActive(false); }, -1, 2},
        {"the planned tile dying", [](Level3Pool& p) { p.tiles[1]->Entity.Get<ECS::Game::Components::DelayedDestroyComponent>(); }, -1, 2},
        {"the first misfit hidden", [](Level3Pool& p) { p.tiles[2]->GetGameObject().SetActive(false); }, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level3Pool p;
        ASSERT_NE(p.plan.TileAt(3), nullptr);
        ASSERT_EQ(*p.plan.TileAt(3), (ECS::Game::RulesModel::DotPair{2, 3}));
        ASSERT_EQ(p.tiles.size(), 4u);
        c.change(p);
        const auto choice = ChoosePoolTile(*p.h.World(), p.plan);
        EXPECT_EQ(choice.Fitting, c.fitting < 0 ? nullptr : p.tiles[static_cast<size_t>(c.fitting)]);
        EXPECT_EQ(choice.NotFitting, c.notFitting < 0 ? nullptr : p.tiles[static_cast<size_t>(c.notFitting)]);
    }
}
