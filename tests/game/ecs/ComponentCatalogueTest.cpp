/*
 * Pins down how small components behave as plain values: how two domino tiles compare, and what
 * position and rotation components hold when default-built.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "game/ecs/components/PositionComponent.h"
#include "game/ecs/components/RotationComponent.h"
#include "game/ecs/components/UIdComponent.h"
#include "game/ecs/components/track/DominoComponent.h"
#include "game/ecs/components/track/PositionComponent.h"

using ECS::Game::Systems::DominoComponent;

TEST(DominoComponentTest, EqualsOnlyWhenBothSidesMatchInOrder) {
    struct Case {
        DominoComponent Left, Right;
        bool Equal;
    };
    // Empty equals {-1,-1} and Finish equals {-2,-2}, but {-1,5} shows that one matching side is
    // not enough. {1,2} against {2,1} shows that a turned tile is a different value. A default
    // tile equals {0,0}, so it is not Empty.
    const Case cases[] = {
        {{-1, -1}, DominoComponent::Empty, true},
        {{-1, 5}, DominoComponent::Empty, false},
        {{-2, -2}, DominoComponent::Finish, true},
        {DominoComponent::Empty, DominoComponent::Finish, false},
        {{1, 2}, {2, 1}, false},
        {{3, 4}, {3, 4}, true},
        {{}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Left == c.Right, c.Equal) << c.Left.SideValueA << "," << c.Left.SideValueB;
        EXPECT_EQ(c.Left != c.Right, !c.Equal);
    }
}

TEST(ComponentCatalogueTest, TheTwoPositionComponentsAreDistinctTypes) {
    // The two types share a name across namespaces; this stops the build if one becomes an alias
    // of the other.
    static_assert(!std::is_same_v<ECS::Game::Systems::PositionComponent, ECS::Game::Components::PositionComponent>);
    EXPECT_EQ(ECS::Game::Systems::PositionComponent{}.Value, 0);
    EXPECT_EQ(ECS::Game::Components::PositionComponent{}.Value, glm::vec3(0.0f));
    // The quaternion constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(ECS::Game::Components::RotationComponent{}.Value, glm::quat(1, 0, 0, 0));
}
