/*
 * Checks the ties between scene objects and the ECS. Callbacks held by a scene data component run
 * when its object is destroyed. A view and its entity are linked through a component on the entity
 * and a field on the view, and a filter lookup then leads from the scene object back to the
 * entity.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/ecs/core/SceneData.h"
#include "game/ecs/extensions/EcsEntityCreationExt.h"
#include "game/ecs/extensions/EcsFilterExt.h"
#include "game/ecs/links/LinkableView.h"
#include "game/ecs/components/track/InPoolComponent.h"

using namespace engine;
using namespace engine::ecs;
using ECS::Game::Views::LinkableView;

namespace {
class TileView : public LinkableView {};
} // namespace

TEST(SceneDataTest, DeferredCallbacksEndWithTheSceneObject) {
    SceneManager scenes;
    GameObject& holder = scenes.CreateScene("game").CreateGameObject("scene data");
    auto& sceneData = holder.AddComponent<ECS::Core::SceneData>();
    bool ended = false;
    // The callback writes to a local, so the destruction has to happen inside the test;
    // DestroyImmediate runs it without waiting for EndOfFrame.
    sceneData.Disposables.Add(rx::Disposable::Create([&] { ended = true; }));
    DestroyImmediate(holder);
    EXPECT_TRUE(ended);
}

TEST(LinkableViewTest, LinksBothWaysAndIsFoundByItsSceneObject) {
    SceneManager scenes;
    World world;
    GameObject& object = scenes.CreateScene("game").CreateGameObject("tile");
    auto& view = object.AddComponent<TileView>();
    Entity entity = ECS::Utils::Extensions::EcsEntityCreationExt::CreateMonoLinkEntity(world, view);
    // The filter below takes only entities that carry both the link and this component.
    entity.Get<ECS::Game::Systems::InPoolComponent>();
    EXPECT_EQ(view.Entity, entity);
    EXPECT_EQ(view.EngineInstanceId(), object.InstanceId());
    EXPECT_EQ(&view.GetTransform(), &object.GetTransform());

    auto& pool = world.GetFilter<Inc<ECS::Utils::Extensions::MonoLinkComponent<TileView>, ECS::Game::Systems::InPoolComponent>>();
    Entity found;
    EXPECT_TRUE((ECS::Utils::Extensions::EcsFilterExt::TryGetLinkOf<TileView, ECS::Game::Systems::InPoolComponent>(pool, object, found)));
    EXPECT_EQ(found, entity);

    // Taken before the destruction, since the plain reference `object` can't be used once the
    // object is gone, while a Ref can still be tested.
    Ref<GameObject> ref(object);
    view.Destroy(); // the whole scene object goes at the end of the frame
    scenes.EndOfFrame();
    EXPECT_FALSE(ref);
}
