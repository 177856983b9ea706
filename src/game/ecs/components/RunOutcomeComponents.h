#pragma once
namespace ECS::Game::Components {

enum class ELossReason { WrongTile = 0, EmptyGap = 1 };

// Why the run was lost, for the game-over card: on an entity of its own, made where the rule
// ended the run and gone when the level starts again. For a wrong tile, the numbers its two
// ends needed (-1: that end accepts any) and the numbers it had.
struct LossReasonComponent {
    ELossReason Reason = ELossReason::EmptyGap;
    int NeededA = -1, NeededB = -1;
    int GotA = -1, GotB = -1;

    bool WrongA() const { return Reason == ELossReason::WrongTile && NeededA >= 0 && NeededA != GotA; }
    bool WrongB() const { return Reason == ELossReason::WrongTile && NeededB >= 0 && NeededB != GotB; }
};

// What a completed level was, for the win card: on an entity of its own, made when the level
// completes. Level indices are zero-based; NextGaps counts the empty places of the next level.
struct LevelResultComponent {
    int LevelIndex = 0;
    int TilesPlaced = 0;
    int NextLevelIndex = 0;
    int NextGaps = 0;
};

} // namespace ECS::Game::Components
