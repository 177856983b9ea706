/*
 * Checks a pool that builds copies from a template, hands out inactive ones and grows when none is
 * left. Whether a copy is free is read from its game object's active flag, so the caller takes a
 * copy by activating it and gives it back through Release or ReleaseAll. The tests also cover
 * changes made during a walk over the active copies, and copies or a parent destroyed behind the
 * pool's back.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "kelvutils/Pools/TemplatePool.h"

using KelvUtils::TemplatePool;

namespace {

struct Coin : engine::Behaviour {};

// The members build on one another in this order: the manager owns the scene, the scene holds the
// parent, and the template uses the manager and the counter through the captured this.
class TemplatePoolTest : public testing::Test {
protected:
    engine::SceneManager scenes;
    engine::Scene& scene = scenes.CreateScene("Pool");
    engine::GameObject& parent = scene.CreateGameObject("Parent");
    int built = 0;
    engine::Template<Coin> coinTemplate = [this](engine::Transform* p) -> Coin& {
        // Counts the copies built, which tells reuse from growth.
        ++built;
        auto& go = scenes.CreateObject(p, "Coin");
        go.GetTransform().SetLocalPosition({1, 0, 0});
        return go.AddComponent<Coin>();
    };
};

TEST_F(TemplatePoolTest, HandsOutInactiveCopiesFirstAndGrowsWhenAllAreActive) {
    TemplatePool<Coin> pool(coinTemplate, &parent.GetTransform(), 2);
    ASSERT_EQ(pool.Copies().size(), 2u);
    for (auto& copy : pool.Copies()) {
        EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
        EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
    }

    Coin& first = pool.GetFirstAvailable();
    // Asking does not reserve: the same copy comes back until someone activates it.
    EXPECT_EQ(&pool.GetFirstAvailable(), &first);
    EXPECT_EQ(&pool.GetFirstAvailable(), &first);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(built, 2);

    for (auto& copy : pool.Copies()) copy->GetGameObject().SetActive(true);
    // Both copies are active, so a third is built and appended. Unlike the initial copies, it
    // comes out already active.
    Coin& third = pool.GetFirstAvailable();
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(third.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.Copies().back().Get(), &third);
    EXPECT_EQ(third.GetTransform().Parent(), &parent.GetTransform());
}

TEST_F(TemplatePoolTest, ReleaseTouchesOnlyThePoolsOwnCopies) {
    TemplatePool<Coin> pool(coinTemplate, &parent.GetTransform(), 1);
    Coin& copy = pool.GetFirstAvailable();
    copy.GetGameObject().SetActive(true);
    auto& strangerObject = scene.CreateGameObject("Stranger");
    Coin& stranger = strangerObject.AddComponent<Coin>();

    // A component the pool did not build is left alone, so its object stays active.
    pool.Release(stranger);
    EXPECT_TRUE(strangerObject.ActiveSelf());
    pool.Release(copy);
    EXPECT_FALSE(copy.GetGameObject().ActiveSelf());
}

TEST_F(TemplatePoolTest, ActiveCopiesAreWalkedLazilyAndScaledOrReleasedTogether) {
    TemplatePool<Coin> pool(coinTemplate, &parent.GetTransform(), 3);
    pool.Copies()[0]->GetGameObject().SetActive(true);
    pool.Copies()[2]->GetGameObject().SetActive(true);
    // This copy is inactive, which shows below that SetAllToScaleOne reaches inactive copies too.
    pool.Copies()[1]->GetTransform().SetLocalScale({2, 2, 2});

    std::vector<Coin*> seen;
    for (Coin* coin : pool.GetActiveTemplates()) {
        seen.push_back(coin);
        pool.Copies()[2]->GetGameObject().SetActive(false); // seen by the next step
    }
    // Copies 0 and 2 were active when the walk began, but copy 2 was switched off while copy 0 was
    // being visited. Activity is tested at each step, so only copy 0 is seen.
    EXPECT_EQ(seen, (std::vector<Coin*>{pool.Copies()[0].Get()}));

    pool.SetAllToScaleOne();
    EXPECT_EQ(pool.Copies()[1]->GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    pool.ReleaseAll();
    EXPECT_TRUE(pool.GetActiveTemplates().begin() == std::default_sentinel);
}

TEST_F(TemplatePoolTest, GrowingDuringTheWalkIsAnErrorForTheWalker) {
    TemplatePool<Coin> pool(coinTemplate, &parent.GetTransform(), 1);
    pool.Copies()[0]->GetGameObject().SetActive(true);
    // The first step visits the only copy, the call in the body appends a second one, and the walk
    // throws when it moves on.
    EXPECT_THROW(
        {
            for (Coin* coin : pool.GetActiveTemplates()) {
                (void)coin;
                pool.GetFirstAvailable(); // every copy is active: the pool grows
            }
        },
        std::logic_error);
}

TEST_F(TemplatePoolTest, DestroyedCopiesAreSkippedAndADestroyedParentIsAnError) {
    TemplatePool<Coin> pool(coinTemplate, &parent.GetTransform(), 2);
    engine::DestroyImmediate(pool.Copies()[0]->GetGameObject());
    // The destroyed copy keeps its slot, so the survivor is still found at index 1.
    EXPECT_EQ(&pool.GetFirstAvailable(), pool.Copies()[1].Get());

    engine::DestroyImmediate(parent);
    // ReleaseAll must get through without throwing although the parent is gone. Asking for a copy
    // is the call that reports the error.
    pool.ReleaseAll();
    EXPECT_THROW(pool.GetFirstAvailable(), std::logic_error);
}

} // namespace
