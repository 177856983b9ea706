#pragma once

namespace engine::ui {

// A corner, edge middle or the centre of a box: text alignment and a layout's child alignment.
enum class ETextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

} // namespace engine::ui
