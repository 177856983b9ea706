/*
 * Splits a slider direction into an axis and a reversal. Axis values serve as vector indexes, 0
 * for x and 1 for y.
 */
#pragma once

namespace CustomSelectables {

enum class DirectionSlider : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
enum class Axis : int { Horizontal = 0, Vertical = 1 };

constexpr Axis AxisOf(DirectionSlider direction) {
    return direction == DirectionSlider::BottomToTop || direction == DirectionSlider::TopToBottom ? Axis::Vertical
                                                                                                  : Axis::Horizontal;
}
// True where the value grows against the axis.
constexpr bool IsReversed(DirectionSlider direction) {
    return direction == DirectionSlider::RightToLeft || direction == DirectionSlider::TopToBottom;
}

} // namespace CustomSelectables
