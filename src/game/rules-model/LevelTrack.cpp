/*
 * Expands a level's tile list into one entry per track index, and separately times an
 * uninterrupted walk over such a track in ticks. The walk needs no tiles, just the last index, the
 * speed curve, the frame time and a tick limit.
 */
#include "game/rules-model/LevelTrack.h"
#include "game/rules-model/WalkRules.h"

#include <fmt/format.h>
#include <stdexcept>

namespace ECS::Game::RulesModel {

std::string ToString(DotPair dots) {
    if (dots.IsEmpty()) return "{empty}";
    auto side = [](int v) { return v < 0 ? std::string("?") : std::to_string(v); };
    return fmt::format("{{{},{}}}", side(dots.A), side(dots.B));
}

LevelTrack BuildLevelTrack(const Runtime::DataBase::General::GameCFG::LevelConfigElement& level) {
    const auto& elements = level.LevelElements;
    if (elements.empty()) throw std::invalid_argument("BuildLevelTrack: the level has no tiles");
    LevelTrack track;
    int prev = -1;
    for (const auto& e : elements) {
        if (e.Position <= prev)
            throw std::invalid_argument("BuildLevelTrack: positions must be strictly ascending");
        // Indices skipped by the list become empty places: positions 0, 1, 3 give four places and
        // the gap 2. Place 3 after it is the last, so FirstGapNextUnmarked becomes true.
        for (int p = prev + 1; p < e.Position; ++p) {
            track.Places.push_back(EmptyDots);
            if (p > 0) track.Gaps.push_back(p);
        }
        track.Places.push_back({e.ValueSideA, e.ValueSideB});
        prev = e.Position;
    }
    track.FirstGapNextUnmarked = !track.Gaps.empty() && track.Gaps.front() + 1 == track.LastIndex();
    return track;
}

WalkTimeline ComputeWalk(const Runtime::DataBase::General::GameCFG::CurveValue& speed, int lastIndex,
                         float frameTime, int maxTicks) {
    WalkTimeline walk;
    int index = 0;
    float progress = 0.0f;
    for (int tick = 1; index <= lastIndex; ++tick) {
        const float v = WalkSpeedAt(speed, index, progress);
        // Negated so that a NaN speed stalls too.
        if (!(v > 0.0f)) {
            walk.Stalled = true;
            walk.StallPosition = static_cast<float>(index) + progress;
            walk.StallReason = fmt::format("the speed is {:.3f} tiles/s at track position {:.2f}; "
                                           "the character stops there", v, walk.StallPosition);
            return walk;
        }
        if (tick > maxTicks) {
            walk.Stalled = true;
            walk.StallPosition = static_cast<float>(index) + progress;
            walk.StallReason = fmt::format("the walk takes longer than {:.0f} s (at track position "
                                           "{:.2f})", maxTicks * frameTime, walk.StallPosition);
            return walk;
        }
        // At 2 tiles/s and 0.25 s per frame, progress is 0.5 in tick 1 (MidTick) and 1.0 in tick 2
        // (LeaveTick).
        progress = AdvanceProgress(progress, v, frameTime);
        // The size test keeps the first such tick per place. Running before the leave test, it
        // also records a place crossed in a single tick, so both lists stay indexed by place.
        if (walk.MidTick.size() == static_cast<size_t>(index) &&
            static_cast<float>(index) + progress >= static_cast<float>(index) + 0.5f)
            walk.MidTick.push_back(tick);
        if (progress >= 1.0f) {
            walk.LeaveTick.push_back(tick);
            ++index;
            progress = 0.0f;
        }
    }
    return walk;
}

} // namespace ECS::Game::RulesModel
