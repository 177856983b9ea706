#pragma once

namespace ECS::Game::Systems {

// The window requests the simulation makes for the in-game menu, all on the local window layer:
// open the menu window, or go back one window. The window framework answers them (through its
// signal extensions); the simulation never reaches a window directly.
class IInGameMenuRequests {
public:
    virtual ~IInGameMenuRequests() = default;
    virtual void OpenInGameMenu() = 0;
    virtual void BackWindow() = 0;
};

} // namespace ECS::Game::Systems
