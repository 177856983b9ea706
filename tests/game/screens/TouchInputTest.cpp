/*
 * Follows pointer and touch input from raw events to what the game receives. The touchpad tests
 * call the handlers directly and count the components that appear in a fresh ECS world. The swipe
 * tests queue input on a headless platform and step the application frame by frame, with a
 * callback collecting the reported swipes. Press, move and release go into separate frames,
 * because the components read the input as the frames pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/ecs/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/input/PointerDownComponent.h"
#include "game/ecs/components/input/PointerDragComponent.h"
#include "game/ecs/components/input/PointerUpComponent.h"
#include "game/ecs/components/input/RemapPointComponent.h"
#include "game/ecs/core/components/EventAddComponent.h"
#include "screens/Swipe/SwipeDetector.h"
#include "screens/Swipe/SwipeManager.h"
#include "screens/TouchPad/TouchpadInput.h"

namespace {

using namespace ECS::Game::Components::Input;
using ECS::Core::Utils::ReactiveSystem::Components::EventAddComponent;
using ECS::Game::Components::Flags::PlayerComponent;
using Screens::TouchPad::TouchpadEvent;
using Screens::TouchPad::TouchpadInput;

// Counts the entities that carry T, which is how the tests see whether a handler has produced
// anything.
template <class T>
int CountWith(engine::ecs::World& world) {
    return static_cast<int>(world.GetFilter<engine::ecs::Inc<T>>().Count());
}

TEST(TouchpadInputTest, DisarmedIgnoresPressesButStillPassesDrags) {
    engine::ecs::World world;
    // A new input is not armed. The press and the release leave no trace until SetActive(true) is
    // called, but the drag gets through.
    TouchpadInput input(world);
    const TouchpadEvent event{.Position = {10, 20}, .RaycastWorldPosition = {1, 2, 3}};
    input.OnPointerDown(event);
    input.OnPointerUp(event);
    input.OnDrag(event);
    EXPECT_EQ(CountWith<PointerDownComponent>(world), 0);
    EXPECT_EQ(CountWith<PointerUpComponent>(world), 0);
    // This has to stop the test on failure, because the next line takes entity 0 from the same
    // filter.
    ASSERT_EQ(CountWith<PointerDragComponent>(world), 1);
    const auto drag = world.GetFilter<engine::ecs::Inc<PointerDragComponent>>().GetEntity(0);
    // A drag records x and y of the raycast point, (1, 2), not the screen position (10, 20).
    EXPECT_EQ(drag.Get<PointerDragComponent>().Position, glm::vec2(1, 2));
    // The event sets no drag delta, so the recorded one stays at zero.
    EXPECT_EQ(drag.Get<PointerDragComponent>().Delta, glm::vec2(0, 0));
}

TEST(TouchpadInputTest, ArmedPressRecordsScreenPositionsAndRemapsTheCharacter) {
    engine::ecs::World world;
    const auto player = world.NewEntity();
    // Get adds the component when the entity does not have it yet, so this line is what makes the
    // entity a player.
    player.Get<PlayerComponent>();
    // A recognisable value, so that the check further down can tell whether the handler wrote to
    // Position.
    player.Get<RemapPointComponent>().Position = glm::vec3(9, 9, 9);
    TouchpadInput input(world);
    input.SetActive(true);
    input.OnPointerDown({.Position = {10, 20}, .RaycastWorldPosition = {1, 2, 3}});
    input.OnPointerUp({.Position = {30, 40}, .RaycastWorldPosition = {4, 5, 6}});

    ASSERT_EQ(CountWith<PointerDownComponent>(world), 1);
    EXPECT_EQ(world.GetFilter<engine::ecs::Inc<PointerDownComponent>>().GetEntity(0).Get<PointerDownComponent>().Position,
              glm::vec2(10, 20));
    ASSERT_EQ(CountWith<PointerUpComponent>(world), 1);
    EXPECT_EQ(world.GetFilter<engine::ecs::Inc<PointerUpComponent>>().GetEntity(0).Get<PointerUpComponent>().Position,
              glm::vec2(30, 40));
    // The remap point takes x and y of the raycast point of the press. The release at (4, 5, 6)
    // does not overwrite it, whereas the press and release components above hold screen positions.
    EXPECT_EQ(player.Get<RemapPointComponent>().Input, glm::vec2(1, 2));
    EXPECT_EQ(player.Get<RemapPointComponent>().Position, glm::vec3(9, 9, 9)); // left alone
    // The marker component tells reactive systems that the remap point has changed; setting Input
    // without it would not announce the new value.
    EXPECT_TRUE(player.Has<EventAddComponent<RemapPointComponent>>());
}

TEST(TouchpadInputTest, ArmedPressWithoutACharacterOnlyRecordsThePress) {
    engine::ecs::World world;
    TouchpadInput input(world);
    input.SetActive(true);
    input.OnPointerDown({.Position = {1, 1}});
    EXPECT_EQ(CountWith<PointerDownComponent>(world), 1);
    // With no player in the world the press is still recorded, but no entity is created to carry a
    // remap point.
    EXPECT_EQ(CountWith<RemapPointComponent>(world), 0);
}

TEST(SwipeManagerTest, ClassifiesBySwipeLengthAndDirection) {
    using Screens::Swipe::ClassifySwipe;
    using Screens::Swipe::Swipe;
    struct Case {
        glm::vec2 Vector;
        std::optional<Swipe> Expected;
    };
    const float d10 = glm::radians(10.0f);
    // The length and the direction are tested apart. The diagonal is 300 long, well over the
    // minimum, and fails only for its angle. The entry at 10 degrees is about (52, 295), and
    // (-250, 40) lies about 9 degrees off the horizontal, so both still count as straight.
    const Case cases[] = {
        {{0, 150}, std::nullopt},                                       // too short for the default 200
        {{300 * 0.70710678f, 300 * 0.70710678f}, std::nullopt},         // diagonal
        {{300 * std::sin(d10), 300 * std::cos(d10)}, Swipe::Up},        // 10 degrees from the vertical
        {{0, -300}, Swipe::Down},
        {{-250, 40}, Swipe::Left},
        {{250, -40}, Swipe::Right},
        {{0, 0}, std::nullopt},
    };
    // The zero vector is among the cases because it has no direction at all; it has to come out as
    // no swipe.
    for (const Case& c : cases) EXPECT_EQ(ClassifySwipe(c.Vector, 200.0f), c.Expected) << c.Vector.x << "," << c.Vector.y;
}

TEST(SwipeManagerTest, ReportsOneSwipeFromPressToRelease) {
    engine::Application app(std::make_unique<engine::HeadlessPlatform>());
    auto& platform = static_cast<engine::HeadlessPlatform&>(app.Platform());
    auto& manager = app.Scenes().CreateScene("S").CreateGameObject("Swipe").AddComponent<Screens::Swipe::SwipeManager>(
        app.GetInput());
    std::vector<Screens::Swipe::Swipe> seen;
    manager.OnSwipeDetected = [&](Screens::Swipe::Swipe s) { seen.push_back(s); };
    // Press and first position arrive in the same frame, which makes (500, 500) the start of the
    // swipe.
    platform.QueueInput([](engine::Input& in) {
        in.SetMousePosition({500, 500});
        in.SetMouseButton(0, true);
    });
    app.RunFrame();
    // The pointer ends 20 to the right and 400 up, about 3 degrees from the vertical, so the swipe
    // counts as Up. Larger y means higher on the screen.
    platform.QueueInput([](engine::Input& in) { in.SetMousePosition({520, 900}); });
    app.RunFrame();
    platform.QueueInput([](engine::Input& in) { in.SetMouseButton(0, false); });
    app.RunFrame();
    EXPECT_EQ(seen, std::vector<Screens::Swipe::Swipe>{Screens::Swipe::Swipe::Up});
}

TEST(SwipeDetectorTest, AMoveRightThenUpReportsTwoSwipesAndReleaseOnlyModeWaitsForTheLift) {
    using Screens::Swipe::ESwipeDirection;
    // Each mode gets its own application and detector, so no touch state is carried over from one
    // pass to the next.
    for (bool onlyAfterRelease : {false, true}) {
        engine::Application app(std::make_unique<engine::HeadlessPlatform>());
        auto& platform = static_cast<engine::HeadlessPlatform&>(app.Platform());
        auto& detector = app.Scenes().CreateScene("S").CreateGameObject("Swipe").AddComponent<Screens::Swipe::SwipeDetector>(
            app.GetInput());
        detector.DetectSwipeOnlyAfterRelease = onlyAfterRelease;
        std::vector<Screens::Swipe::SwipeData> seen;
        detector.OnSwipe = [&](const Screens::Swipe::SwipeData& s) { seen.push_back(s); };
        auto touch = [&](glm::vec2 at, engine::Touch::EPhase phase) {
            // The lambda is queued and run later, so it copies the position and phase instead of
            // referring to the parameters.
            platform.QueueInput([=](engine::Input& in) { in.AddTouch({.Id = 1, .Position = at, .Phase = phase}); });
            app.RunFrame();
        };
        app.RunFrame(); // the detector starts
        touch({100, 100}, engine::Touch::EPhase::Began);
        touch({150, 100}, engine::Touch::EPhase::Moved);
        touch({150, 150}, engine::Touch::EPhase::Moved);
        touch({150, 150}, engine::Touch::EPhase::Ended);
        if (!onlyAfterRelease) {
            // Two swipes and no third: the lift happens where the last move ended, so it adds no
            // distance.
            ASSERT_EQ(seen.size(), 2u);
            EXPECT_EQ(seen[0].Direction, ESwipeDirection::Right);
            // StartPosition holds where the finger is now and EndPosition where the swipe began,
            // so the pair reads backwards compared with the movement.
            EXPECT_EQ(seen[0].StartPosition, glm::vec2(150, 100));
            EXPECT_EQ(seen[0].EndPosition, glm::vec2(100, 100));
            // The second swipe is measured from (150, 100), where the first was reported. Measured
            // from the first touch it would be 50 by 50, a tie, and come out as horizontal.
            EXPECT_EQ(seen[1].Direction, ESwipeDirection::Up);
        } else {
            ASSERT_EQ(seen.size(), 1u); // one swipe, at the lift, along the dominant axis (a tie is horizontal)
            EXPECT_EQ(seen[0].Direction, ESwipeDirection::Right);
        }
    }
}

TEST(SwipeDetectorTest, MovesWithinTheMinimumDistanceReportNothing) {
    engine::Application app(std::make_unique<engine::HeadlessPlatform>());
    auto& platform = static_cast<engine::HeadlessPlatform&>(app.Platform());
    auto& detector = app.Scenes().CreateScene("S").CreateGameObject("Swipe").AddComponent<Screens::Swipe::SwipeDetector>(
        app.GetInput());
    int seen = 0;
    detector.OnSwipe = [&](const Screens::Swipe::SwipeData&) { ++seen; };
    app.RunFrame();
    platform.QueueInput([](engine::Input& in) { in.AddTouch({.Id = 1, .Position = {100, 100}, .Phase = engine::Touch::EPhase::Began}); });
    app.RunFrame();
    // The finger is lifted 20 units to the right of where it went down, so the whole gesture lies
    // right on the limit.
    platform.QueueInput([](engine::Input& in) { in.AddTouch({.Id = 1, .Position = {120, 100}, .Phase = engine::Touch::EPhase::Ended}); });
    app.RunFrame();
    EXPECT_EQ(seen, 0); // exactly 20: not more than the minimum
}

} // namespace
