#pragma once

namespace ECS::Game::Systems {

// The window request the simulation makes when it grants a pause: open the pause pop-up on the
// local window layer. The pop-up closes itself (and asks for the resume).
class IPauseMenuRequests {
public:
    virtual ~IPauseMenuRequests() = default;
    virtual void OpenPauseMenu() = 0;
};

// Counts the requests: for scenes run without the window framework and for observing them.
class PauseMenuRequestLog final : public IPauseMenuRequests {
public:
    void OpenPauseMenu() override { ++OpenCount; }

    int OpenCount = 0;
};

} // namespace ECS::Game::Systems
