/*
 * Decides whether a level can be completed by searching depth-first for a tile for each gap,
 * against a simulated walk and pool counted in ticks. SolveLevel builds the track and the walk,
 * which stay fixed during the search. Visit handles one gap per recursion level, copies the pool
 * state for each branch and takes its own entries off the shared lists on the way back. Of the
 * complete fillings it keeps the one whose tightest tap has the largest margin. An exhausted
 * search without a filling reports the reason recorded at the deepest gap.
 */
#include "game/rules-model/LevelSolver.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ECS::Game::RulesModel {

namespace {

using Runtime::DataBase::General::GameCFG::LevelConfigElement;
using Runtime::DataBase::General::GameCFG::PoolSequenceElement;

struct PoolTile {
    DotPair Dots;
    int TappableTick = 0; // created by the pool fill in tick k, dressed and tappable from k + 1
};

// The pool between taps. Tick k runs the pool fill (one tile when the pool is below its maximum
// and the sequence is not exhausted) before the tap of that tick is judged.
struct PoolState {
    std::vector<PoolTile> Pool;
    int Taken = 0;
    int NextFillTick = 1;

    // Ticks already run are not repeated, so calls with a growing tick continue where the last one
    // ended. A tick that finds the pool full is still used up: with max 3, a tap in tick 5 frees a
    // place, tick 6 creates a tile and it is tappable from tick 7.
    void FillUpTo(int tick, const std::vector<PoolSequenceElement>& seq, int max) {
        for (; NextFillTick <= tick; ++NextFillTick) {
            if (Taken >= static_cast<int>(seq.size()) || static_cast<int>(Pool.size()) >= max) continue;
            const auto& e = seq[static_cast<size_t>(Taken++)];
            Pool.push_back({{e.ValueSideA, e.ValueSideB}, NextFillTick + 1});
        }
    }
    int FindTappable(DotPair dots, int tick) const {
        for (size_t i = 0; i < Pool.size(); ++i)
            if (Pool[i].Dots == dots && Pool[i].TappableTick <= tick) return static_cast<int>(i);
        return -1;
    }
};

// A side with an empty neighbour is passed as -2: last {3, 5} with an empty next gives {5, -2}.
std::string Needs(DotPair last, DotPair next) {
    return ToString({last.IsEmpty() ? -2 : last.B, next.IsEmpty() ? -2 : next.A});
}

class Search {
public:
    Search(const LevelTrack& track, const WalkTimeline& walk, const LevelConfigElement& level,
           const SolveOptions& options)
        : _track(track), _walk(walk), _seq(level.PlayerPoolSequence.Elements),
          _max(level.PlayerPoolSequence.MaxDominoes), _options(options) {}

    void Run() {
        PoolState start;
        // The pool starts full, or with the whole sequence if that is shorter, and these tiles are
        // tappable at tick 0. With max 5 and 12 tiles, Taken starts at 5.
        const int initial = std::min<int>(_max, static_cast<int>(_seq.size()));
        for (int i = 0; i < initial; ++i)
            start.Pool.push_back({{_seq[static_cast<size_t>(i)].ValueSideA,
                                   _seq[static_cast<size_t>(i)].ValueSideB}, 0});
        start.Taken = initial;
        Visit(0, 0, start, _options.TutorialStop);
    }

    bool Found() const { return _found; }
    const std::vector<GapFill>& Best() const { return _best; }
    bool LimitHit() const { return _nodes > _options.MaxSearchNodes; }
    const std::string& Reason() const { return _reason; }
    int ReasonPlace() const { return _reasonPlace; }

private:
    std::string Seconds(int ticks) const {
        return fmt::format("{:.2f} s", static_cast<double>(ticks) * _options.FrameTime);
    }

    void Fail(size_t depth, int place, std::string reason) {
        // Only a deeper gap replaces the stored reason: after one at depth 2, others at 1 or 2 are
        // dropped and one at 3 is kept.
        if (static_cast<int>(depth) <= _reasonDepth) return;
        _reasonDepth = static_cast<int>(depth);
        _reasonPlace = place;
        _reason = fmt::format("place {}: {}", place, reason);
    }

    DotPair LastOf(size_t j) const {
        const int g = _track.Gaps[j];
        // With adjacent gaps such as 3 and 4, the tile before gap 4 is the one this branch put
        // into 3, which the track does not hold.
        if (j > 0 && _track.Gaps[j - 1] == g - 1) return _placed[j - 1];
        return _track.Places[static_cast<size_t>(g - 1)];
    }
    // Reads the track and not _placed, because the gaps after j are still open; a tile put there
    // later is matched against this one through LastOf.
    DotPair NextOf(size_t j) const {
        if (j == 0 && _track.FirstGapNextUnmarked) return EmptyDots;
        return _track.Places[static_cast<size_t>(_track.Gaps[j] + 1)];
    }

    void Visit(size_t j, int openFrom, const PoolState& state, bool tutorial) {
        if (++_nodes > _options.MaxSearchNodes) return;
        if (j == _track.Gaps.size()) {
            // The margin is the smallest deadline minus tap: taps with 7 and 15 ticks left score
            // 7. The first tap carries deadline -1 and is left out, so a track with one gap scores
            // INT_MAX. Ties keep the earlier filling.
            int score = INT_MAX;
            for (const auto& f : _current)
                if (f.DeadlineTick >= 0) score = std::min(score, f.DeadlineTick - f.TapTick);
            if (!_found || score > _bestScore) {
                _found = true;
                _bestScore = score;
                _best = _current;
            }
            return;
        }
        const int g = _track.Gaps[j];
        const int stepTick = _walk.LeaveTick[static_cast<size_t>(g - 1)];
        // The tapped tile takes the gap's index at once and the empty place it fills is marked
        // in the same tick (after the walk) and removed in the next one before the walk; a tap in
        // the tick the character steps onto the index comes too late.
        const int lastSettling = stepTick - 1;
        const bool first = j == 0;
        // The first tap must fall in tick 0: if the character steps on at tick 40, the deadline is
        // 0 here but 39 for a later gap. A step at tick 0 gives -1, which leaves no tick to try.
        const int deadline = first ? std::min(0, lastSettling) : lastSettling;
        const DotPair last = LastOf(j);
        const DotPair next = NextOf(j);
        // With the tutorial flag still set, the character stops in the middle of the tile before
        // this gap (once the gap is the current one) unless a tile goes in by then.
        const bool stops = tutorial && !first;
        // A gap that opens after the character has passed the middle brings the stop at once:
        // middle 30 and openFrom 34 give 34.
        const int stopTick = stops ? std::max(_walk.MidTick[static_cast<size_t>(g - 1)], openFrom) : -1;
        const int earlyDeadline = stops ? std::min(deadline, stopTick) : deadline;
        const bool tapEarly = !(stops && _options.WaitForTutorialStop);

        std::vector<DotPair> candidates;
        auto consider = [&](DotPair d) {
            if (FitsGap(last, d, next) && std::find(candidates.begin(), candidates.end(), d) == candidates.end())
                candidates.push_back(d);
        };
        // Tiles still in the sequence are considered too, as they may arrive in time. Equal tiles
        // are tried once, since they fit alike.
        for (const auto& t : state.Pool) consider(t.Dots);
        for (size_t k = static_cast<size_t>(state.Taken); k < _seq.size(); ++k)
            consider({_seq[k].ValueSideA, _seq[k].ValueSideB});
        if (candidates.empty()) {
            Fail(j, g, fmt::format("no tile left in the pool or its sequence fits; the gap needs {}",
                                   Needs(last, next)));
            return;
        }

        for (const DotPair v : candidates) {
            bool placed = false;
            if (tapEarly) {
                PoolState s = state;
                int open = -1;
                for (int m = openFrom; m <= earlyDeadline; ++m) {
                    s.FillUpTo(m, _seq, _max);
                    if (s.FindTappable(v, m) >= 0) { open = m; break; }
                }
                // The reaction counts from the first tappable tick, except for the first tap. Open
                // 12 with a reaction of 20 gives tap 32, which meets a deadline of 39, and the
                // next gap opens from 33.
                const int tap = open < 0 ? -1 : first ? open : open + _options.ReactionTicks;
                if (open >= 0 && tap <= earlyDeadline) {
                    // The pool goes on filling during the reaction. Fills only append, so the tile
                    // found at open is still there, but its index is looked up again for the
                    // erase.
                    s.FillUpTo(tap, _seq, _max);
                    s.Pool.erase(s.Pool.begin() + s.FindTappable(v, tap));
                    _current.push_back({g, v, open, tap, first ? -1 : deadline, stepTick});
                    _placed.push_back(v);
                    Visit(j + 1, tap + 1, s, tutorial);
                    _placed.pop_back();
                    _current.pop_back();
                    placed = true;
                } else if (!stops) {
                    if (open < 0)
                        FailTooLate(j, g, v, Needs(last, next), state, openFrom, deadline, stepTick, first);
                    else
                        Fail(j, g, fmt::format("tile {} can be tapped from {}, a reaction of {} is too slow "
                                               "(last tap {})", ToString(v), Seconds(open),
                                               Seconds(_options.ReactionTicks), Seconds(deadline)));
                }
            }
            if (stops) placed = TryAtStop(j, g, v, state, stopTick, deadline, stepTick) || placed;
            (void)placed;
        }
    }

    // The character stops at `stopTick`: the pool holds what it had then (it does not fill while
    // the stop lasts), the player taps `v` during the stop, and the walk and the pool go on as
    // before, later by the length of the stop (ticks after it are counted without the pause).
    bool TryAtStop(size_t j, int g, DotPair v, const PoolState& state, int stopTick, int deadline, int stepTick) {
        PoolState s = state;
        s.FillUpTo(stopTick, _seq, _max);
        const std::string where = fmt::format("the tutorial stop before it (at {})", Seconds(stopTick));
        if (stopTick > deadline) {
            Fail(j, g, where + " comes too late for a tile to settle before the character steps on");
            return false;
        }
        // One tick is added because a tile created in the stop tick is tappable from the next: a
        // stop at 30 accepts TappableTick 31.
        const int index = s.FindTappable(v, stopTick + 1);
        if (index < 0) {
            Fail(j, g, fmt::format("{} comes before tile {} reaches the pool, which does not fill during the stop",
                                   where, ToString(v)));
            return false;
        }
        s.Pool.erase(s.Pool.begin() + index);
        GapFill fill{g, v, stopTick, stopTick, deadline, stepTick};
        fill.AtTutorialStop = true;
        _current.push_back(fill);
        _placed.push_back(v);
        // Passing false allows no second stop in this branch. An early tap passes the flag on
        // instead, so the stop can come at a later gap.
        Visit(j + 1, stopTick + 1, s, false);
        _placed.pop_back();
        _current.pop_back();
        return true;
    }

    void FailTooLate(size_t j, int g, DotPair v, const std::string& need, const PoolState& state,
                     int openFrom, int deadline, int stepTick, bool first) {
        if (first) {
            if (deadline < 0) {
                Fail(j, g, fmt::format("the character reaches the place {} after the first tap, "
                                       "before any tile can settle there", Seconds(stepTick)));
            } else {
                Fail(j, g, fmt::format("the first tap must fill this gap, but no tile among the "
                                       "first {} of the pool fits (it needs {})",
                                       std::min<size_t>(static_cast<size_t>(_max), _seq.size()),
                                       need));
            }
            return;
        }
        // Where the tile would become available if the character waited.
        PoolState s = state;
        // The probe ignores the deadline and runs to one tick past the end of the walk, which
        // tells a late tile from one that does not come. Nothing is tapped meanwhile, so a full
        // pool stays full.
        const int horizon = _walk.LeaveTick.back() + 1;
        int open = -1;
        for (int m = openFrom; m <= horizon; ++m) {
            s.FillUpTo(m, _seq, _max);
            if (s.FindTappable(v, m) >= 0) { open = m; break; }
        }
        if (open < 0) {
            Fail(j, g, fmt::format("tile {} never reaches the pool: it stays full ({} tiles) with "
                                   "tiles that cannot leave it", ToString(v), _max));
        } else {
            Fail(j, g, fmt::format("tile {} can be tapped from {} at the earliest, but the last "
                                   "tap that lets it settle is at {} (the character steps onto "
                                   "the place at {})", ToString(v), Seconds(open),
                                   Seconds(deadline), Seconds(stepTick)));
        }
    }

    const LevelTrack& _track;
    const WalkTimeline& _walk;
    const std::vector<PoolSequenceElement>& _seq;
    const int _max;
    const SolveOptions& _options;

    std::vector<GapFill> _current;
    std::vector<DotPair> _placed;
    std::vector<GapFill> _best;
    bool _found = false;
    int _bestScore = INT_MIN;
    long _nodes = 0;
    int _reasonDepth = -1;
    int _reasonPlace = -1;
    std::string _reason;
};

} // namespace

LevelSolution SolveLevel(const LevelConfigElement& level, const SolveOptions& options) {
    LevelSolution result;
    result.Track = BuildLevelTrack(level);
    result.PoolTiles = static_cast<int>(level.PlayerPoolSequence.Elements.size());
    result.PoolMax = level.PlayerPoolSequence.MaxDominoes;
    // Rounded up so that a part of a tick counts: 10 seconds at 0.3 give 34 ticks. FrameTime must
    // be above zero.
    const int maxTicks = static_cast<int>(std::ceil(options.MaxRunSeconds / options.FrameTime));
    result.Walk = ComputeWalk(level.PlayerMoveSpeed, result.Track.LastIndex(), options.FrameTime, maxTicks);

    if (result.Track.Gaps.empty()) {
        result.Failure = "the track has no gap, so no tap is accepted and the run never starts";
        return result;
    }
    // Checked before the search, which reads LeaveTick and MidTick by place.
    if (result.Walk.Stalled) {
        result.Failure = result.Walk.StallReason;
        return result;
    }
    Search search(result.Track, result.Walk, level, options);
    search.Run();
    // A filling found before the limit is still returned, though a better one may exist. Without
    // one the recorded reason is not used, since untried branches might have worked.
    if (search.LimitHit() && !search.Found()) {
        result.Failure = fmt::format("gave up after {} search steps", options.MaxSearchNodes);
        return result;
    }
    if (!search.Found()) {
        result.Failure = search.Reason();
        result.FailurePlace = search.ReasonPlace();
        return result;
    }
    result.Solved = true;
    result.Fills = search.Best();
    result.FinishTick = result.Walk.LeaveTick.back();
    result.UnusedTiles = result.PoolTiles - static_cast<int>(result.Fills.size());
    for (const auto& f : result.Fills) {
        if (f.DeadlineTick < 0) continue;
        // Measured from the first tappable tick, so the reaction is part of it: open 12, tap 32
        // and deadline 39 give slack 27, while Search scores that fill 7. Ties keep the earlier
        // place.
        const int slack = f.DeadlineTick - f.OpenTick;
        if (result.TightestSlackTicks < 0 || slack < result.TightestSlackTicks) {
            result.TightestSlackTicks = slack;
            result.TightestPlace = f.Place;
        }
    }
    return result;
}

} // namespace ECS::Game::RulesModel
