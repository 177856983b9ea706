#pragma once

namespace ECS::Game::Systems {

// The two dot values of a tile, side A first. Compared by value; order matters.
struct DominoComponent {
    static const DominoComponent Empty;  // an empty place of the track: a gap to fill
    static const DominoComponent Finish; // the end of the track

    int SideValueA = 0;
    int SideValueB = 0;

    constexpr bool operator==(const DominoComponent&) const = default;
};

inline constexpr DominoComponent DominoComponent::Empty{-1, -1};
inline constexpr DominoComponent DominoComponent::Finish{-2, -2};

} // namespace ECS::Game::Systems
