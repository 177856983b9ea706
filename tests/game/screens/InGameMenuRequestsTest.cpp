/*
 * Checks that the in-game menu's window requests leave as back and open signals on the Local
 * layer, in the order they were made, by writing a word to a list for each signal received.
 */
#include <gtest/gtest.h>

#include "engine/di/SignalBus.h"
#include "screens/InGameMenu/WindowInGameMenuRequests.h"

using Quilvo::Signals::EWindowLayer;
using Quilvo::Signals::SignalBackWindow;
using Quilvo::Signals::SignalOpenWindow;

TEST(InGameMenuRequestsTest, RequestsGoOutAsWindowSignalsOnTheLocalLayer) {
    engine::di::SignalBus bus;
    bus.DeclareSignal<SignalOpenWindow>({.Identifier = EWindowLayer::Local});
    bus.DeclareSignal<SignalBackWindow>({.Identifier = EWindowLayer::Local});
    // The Project layer is declared and watched too, so that an open request sent there by mistake
    // would add "project" to the list and break the comparison.
    bus.DeclareSignal<SignalOpenWindow>({.Identifier = EWindowLayer::Project});
    std::vector<std::string> seen;
    auto open = bus.Subscribe<SignalOpenWindow>(
        [&](const SignalOpenWindow& s) {
            // The signal names its window by type, so opening some other window on the right layer
            // gives "other" and still fails.
            seen.push_back(s.Type == Quilvo::Signals::WindowType::Of<Runtime::Screens::InGameMenu::InGameMenuWindow>() ? "menu"
                                                                                                                   : "other");
        },
        EWindowLayer::Local);
    auto back = bus.Subscribe<SignalBackWindow>([&] { seen.push_back("back"); }, EWindowLayer::Local);
    auto project = bus.Subscribe<SignalOpenWindow>([&] { seen.push_back("project"); }, EWindowLayer::Project);

    Runtime::Screens::InGameMenu::WindowInGameMenuRequests requests(bus);
    requests.BackWindow();
    requests.OpenInGameMenu();
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "menu"}));
    EXPECT_EQ(Runtime::Screens::InGameMenu::InGameMenuWindow().Name(), "InGameMenu");
}
