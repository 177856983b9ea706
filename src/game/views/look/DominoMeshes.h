#pragma once
#include "engine/render/Mesh.h"

namespace ECS::Game::Views::Look {

// Tile measures (local space of the tile body, long along z, bottom at y = 0).
inline constexpr float TileWidth = 0.8f;
inline constexpr float TileHeight = 0.22f;
inline constexpr float TileLength = 1.6f;

// Material slots of a tile mesh: 0 the body, then the half at +z, the half at -z, then the pips
// and the line between the halves.
inline constexpr int SlotBody = 0;
inline constexpr int SlotHighHalf = 1;
inline constexpr int SlotLowHalf = 2;
inline constexpr int SlotPips = 3;

// How finely a tile mesh is made: Near for a tile large on screen; Far, under half the
// triangles, for one smaller than TileFarBelowPixels (its body's box, larger side on screen),
// where the difference is under a pixel: edges rounded in fewer steps, dots as flat hexagons.
enum class ETileDetail { Near, Far };
inline constexpr float TileFarBelowPixels = 110.0f;

// The tile of an unordered pair: a rounded body, two coloured halves split by a line, the pips
// of `high` on the +z half and of `low` on the -z half; the same sub-meshes at either detail.
// Throws std::invalid_argument for values outside 0..6.
engine::Mesh BuildDominoMesh(int low, int high, ETileDetail detail = ETileDetail::Near);

// The outline of an empty place: a thin frame the size of a tile, open in the middle.
engine::Mesh BuildPlaceMesh();

} // namespace ECS::Game::Views::Look
