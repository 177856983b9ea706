#pragma once

namespace CustomSelectables {

// Directions in which a widget's navigation is always geometric. A set of flags; 0 is empty.
enum class Direction : int {
    None = 0,
    Up = 2,
    Down = 4,
    Left = 8,
    Right = 16,
};

constexpr Direction operator|(Direction a, Direction b) { return Direction(int(a) | int(b)); }
constexpr Direction operator&(Direction a, Direction b) { return Direction(int(a) & int(b)); }
constexpr bool HasFlag(Direction set, Direction flag) { return (int(set) & int(flag)) != 0; }

} // namespace CustomSelectables
