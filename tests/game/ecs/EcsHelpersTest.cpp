/*
 * Exercises the helpers that create entities and look them up in a World, with fake views in place
 * of scene objects. CreateMonoLinkEntity gives an entity an id, its view links and an
 * EventAddComponent marker, and InitMonoEntitySystem later turns that marker into one Init call
 * and removes it. Ids come from a static generator that outlives each World, so expected values
 * such as Uid(1) depend on the number of ids handed out earlier in the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/track/InPoolComponent.h"
#include "game/ecs/components/track/PositionComponent.h"
#include "game/ecs/extensions/EcsEntityCreationExt.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/ecs/extensions/EcsFilterExt.h"
#include "game/ecs/extensions/GameExtensions.h"
#include "game/ecs/extensions/InitMonoEntitySystem.h"

using namespace engine::ecs;
using namespace ECS::Utils::Extensions;
using namespace ECS::Game::Components;
using ECS::Core::Utils::ReactiveSystem::Components::EventAddComponent;
using ECS::Game::Systems::InPoolComponent;
using TrackPosition = ECS::Game::Systems::PositionComponent;
using KelvUtils::Uid;

namespace {
// A view that records what the entity held when it was linked.
class FakeView : public ECS::Game::Views::ILinkable {
public:
    explicit FakeView(int instanceId) : _instanceId(instanceId) {}
    size_t Hash() const override { return static_cast<size_t>(_instanceId); }
    // A helper that reaches for the transform fails the test here instead of working on a made-up
    // one.
    engine::Transform& GetTransform() const override { throw std::logic_error("no transform in this test"); }
    int EngineInstanceId() const override { return _instanceId; }
    void Link(Entity entity) override {
        Linked = entity;
        // The marker has to be read during the call itself, since looking at the entity afterwards
        // could not tell whether it was added before or after Link.
        LinkSawMarker = entity.Has<EventAddComponent<MonoLinkComponent<FakeView>>>();
    }
    void Destroy() override {}
    Entity Linked;
    bool LinkSawMarker = false;

private:
    int _instanceId;
};

// Differs from FakeView just by the extra interface, so a difference in the created entity must
// come from IReinitializable.
class FakeResettableView : public FakeView, public ECS::Game::Views::IReinitializable {
public:
    using FakeView::FakeView;
    void Reinitialize() override {}
};

// The smallest scene object TryGetLinkOf accepts here: it supplies an InstanceId() to match
// against the view's EngineInstanceId().
struct SceneObject {
    int Id;
    int InstanceId() const { return Id; }
};

struct HelpersFixture : testing::Test {
    World world;
    // Cleared before the test so ids start at 0, and again afterwards so that no count leaks into
    // other tests of the process.
    void SetUp() override { Services::Uid::UidGenerator::Clear(); }
    void TearDown() override { Services::Uid::UidGenerator::Clear(); }
};
} // namespace

TEST_F(HelpersFixture, MonoLinkEntityHoldsIdViewLinksAndMarkerBeforeTheViewIsLinked) {
    FakeView plain(10);
    FakeResettableView resettable(11);
    Entity first = EcsEntityCreationExt::CreateMonoLinkEntity(world, plain);
    Entity second = EcsEntityCreationExt::CreateMonoLinkEntity(world, resettable);

    EXPECT_EQ(first.Get<UIdComponent>().Value, Uid(0));
    EXPECT_EQ(second.Get<UIdComponent>().Value, Uid(1));
    EXPECT_EQ(first.Get<MonoLinkComponent<FakeView>>().View, &plain);
    EXPECT_EQ(first.Get<LinkComponent>().View, &plain);
    EXPECT_TRUE(plain.LinkSawMarker);
    EXPECT_EQ(plain.Linked, first);
    // ReinitializableComponent depends on the type of the view: the plain view gets none, the
    // resettable one gets a pointer to itself.
    EXPECT_FALSE(first.Has<ReinitializableComponent>());
    ASSERT_TRUE(second.Has<ReinitializableComponent>());
    EXPECT_EQ(second.Get<ReinitializableComponent>().Value, &resettable);
    EXPECT_EQ(first.Get<UIdComponent>().ToString(), "Uid #0");
}

TEST_F(HelpersFixture, GetAndFireKeepsTheCurrentValueAndStillMarksTheChange) {
    Entity tile = world.NewEntity();
    tile.Get<TrackPosition>().Value = 4;
    TrackPosition& position = GameExtensions::GetAndFire<TrackPosition>(tile);
    EXPECT_EQ(position.Value, 4);
    // The marker appears although the value is still 4: firing does not compare old and new. The
    // returned reference is the live component, so the 5 written next shows up in a later Get.
    EXPECT_TRUE(tile.Has<EventAddComponent<TrackPosition>>());
    position.Value = 5;
    EXPECT_EQ(tile.Get<TrackPosition>().Value, 5);
}

TEST_F(HelpersFixture, LookUpsAnswerTheFirstMatchOrTheNullEntity) {
    EXPECT_TRUE(EcsExtensions::GetEntity<ECS::Game::Components::Flags::PlayerComponent>(world).IsNull());
    EXPECT_TRUE(EcsExtensions::GetEntityWithUid(world, Uid(0)).IsNull());
    // Entity look-ups answer absence with the null entity, but the stage look-up returns a plain
    // value and throws instead.
    EXPECT_THROW(EcsExtensions::GetGameStageType(world), std::logic_error);

    // Takes Uid 0, so the stage created next gets Uid 1 and Uid 2 stays unassigned for the failed
    // look-up below.
    Entity idOnly = EcsEntityCreationExt::CreateUidEntity(world);
    Entity stage = GameExtensions::CreateGameStage(world, EGameStage::Tutorial);
    EXPECT_EQ(stage.Get<UIdComponent>().Value, Uid(1));
    EXPECT_EQ(EcsExtensions::GetGameStageType(world), EGameStage::Tutorial);
    EXPECT_EQ(EcsExtensions::GetEntity<GameStageComponent>(world), stage);
    EXPECT_EQ(EcsExtensions::GetEntityWithUid(world, Uid(0)), idOnly);
    EXPECT_EQ(EcsExtensions::GetEntityWithUid(world, Uid(1)), stage);
    EXPECT_TRUE(EcsExtensions::GetEntityWithUid(world, Uid(2)).IsNull());
    auto& stages = world.GetFilter<Inc<GameStageComponent>>();
    // First returns a reference into the component, so this assignment changes the stage that
    // GetGameStageType reads.
    EcsFilterExt::First<GameStageComponent>(stages).Value = EGameStage::Play;
    EXPECT_EQ(EcsExtensions::GetGameStageType(world), EGameStage::Play);
    auto& players = world.GetFilter<Inc<ECS::Game::Components::Flags::PlayerComponent>>();
    EXPECT_THROW(EcsFilterExt::First<ECS::Game::Components::Flags::PlayerComponent>(players), std::out_of_range);
}

TEST_F(HelpersFixture, TryGetLinkOfFindsOnlyViewsInTheFilter) {
    FakeView inPool(20), onTrack(21);
    Entity poolTile = EcsEntityCreationExt::CreateMonoLinkEntity(world, inPool);
    // Get adds the component when it is absent, which puts this tile into the pool filter. The
    // second view is linked but never gets InPoolComponent, so id 21 exists in the world yet not
    // in the filter.
    poolTile.Get<InPoolComponent>();
    EcsEntityCreationExt::CreateMonoLinkEntity(world, onTrack);
    auto& pool = world.GetFilter<Inc<MonoLinkComponent<FakeView>, InPoolComponent>>();

    // Starting from a real entity proves that a failed search resets the output to null. The extra
    // parentheses below keep the comma in the template arguments from splitting the macro's
    // arguments.
    Entity found = poolTile;
    EXPECT_FALSE((EcsFilterExt::TryGetLinkOf<FakeView, InPoolComponent>(pool, SceneObject{21}, found)));
    EXPECT_TRUE(found.IsNull());
    EXPECT_TRUE((EcsFilterExt::TryGetLinkOf<FakeView, InPoolComponent>(pool, SceneObject{20}, found)));
    EXPECT_EQ(found, poolTile);
}

namespace {
class InitFakeViewSystem : public InitMonoEntitySystem<FakeView> {
public:
    std::vector<int> Initialised;

protected:
    void Init(Entity, FakeView& view) override { Initialised.push_back(view.EngineInstanceId()); }
};
} // namespace

TEST_F(HelpersFixture, InitMonoEntitySystemInitialisesEachLinkedViewOnce) {
    InitFakeViewSystem system;
    Systems systems(world);
    systems.Add(system);
    systems.Init();
    FakeView a(1), b(2);
    Entity linked = EcsEntityCreationExt::CreateMonoLinkEntity(world, a);
    EcsEntityCreationExt::CreateMonoLinkEntity(world, b);
    Entity viewless = world.NewEntity();
    // This entity has the marker but no link component. The system logs one error for it and
    // removes the marker, and as that was its last component the entity dies.
    viewless.Get<EventAddComponent<MonoLinkComponent<FakeView>>>();
    engine::LogCapture capture;
    systems.Run();
    // The second run finds no markers left, so neither the initialised list nor the error count
    // grows.
    systems.Run();
    EXPECT_EQ(system.Initialised, (std::vector<int>{1, 2}));
    EXPECT_FALSE(linked.Has<EventAddComponent<MonoLinkComponent<FakeView>>>());
    EXPECT_TRUE(linked.Has<MonoLinkComponent<FakeView>>());
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_FALSE(viewless.IsAlive());
}
