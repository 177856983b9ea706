#pragma once
#include <string>

namespace ECS::Game::RulesModel {

// The dot values of a tile; {-1, -1} is an empty place.
struct DotPair {
    int A = -1;
    int B = -1;

    bool IsEmpty() const { return A == -1 && B == -1; }
    bool operator==(const DotPair&) const = default;
};

inline constexpr DotPair EmptyDots{-1, -1};

// A tile fits a gap when its side A continues the tile before the gap and its side B the tile
// after it; an empty (or unmarked) neighbour accepts any value. Tiles are never turned: {2, 5}
// and {5, 2} are different tiles.
inline bool FitsGap(DotPair last, DotPair selected, DotPair next) {
    return (last.IsEmpty() || last.B == selected.A) && (next.IsEmpty() || next.A == selected.B);
}

std::string ToString(DotPair dots);

} // namespace ECS::Game::RulesModel
