/*
 * Checks that injecting a game object walks its whole tree and lets each injectable component
 * fetch what it needs from the container.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"

using namespace engine::di;

namespace {
struct Manager {
    int Id = 7;
};
class Renderer : public engine::Behaviour, public IInjectable {
public:
    void InjectFrom(Container& container) override { Received = &container.Resolve<Manager>(); }
    // Stays null until InjectFrom runs, so a skipped component fails the address check.
    Manager* Received = nullptr;
};
} // namespace

TEST(GameObjectInjectionTest, InjectsEveryInjectableComponentOfTheTreeIncludingInactiveOnes) {
    engine::SceneManager scenes;
    engine::GameObject& root = scenes.CreateScene("s").CreateGameObject("canvas");
    engine::GameObject& child = root.CreateChild("hidden");
    child.SetActive(false);
    auto& onRoot = root.AddComponent<Renderer>();
    auto& onChild = child.AddComponent<Renderer>();
    Container c;
    c.Bind<Manager>().AsSingle();
    // Counts the injected components: one on the root, one on the inactive child.
    EXPECT_EQ(InjectGameObject(c, root), 2);
    EXPECT_EQ(onRoot.Received, &c.Resolve<Manager>());
    EXPECT_EQ(onChild.Received, &c.Resolve<Manager>());
}
