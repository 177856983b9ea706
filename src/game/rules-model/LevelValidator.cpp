/*
 * Runs the level solver over the playable level indices and turns the outcomes into a printable
 * report or an exception. ValidateLevels solves each level at the main frame time, then at further
 * frame times and with the tutorial stop; a verdict starts as failed, turns true on the first
 * solution, and a later failure turns it back. ValidateAssetsDir puts loading in front of this.
 * RefuseUnwinnableLevels writes no report and throws at the first level without a solution.
 */
#include "game/rules-model/LevelValidator.h"
#include "game/config/ConfigLoadError.h"
#include "game/config/ConfigsExtensions.h"
#include "game/rules-model/LevelSolver.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace ECS::Game::RulesModel {

namespace {

using namespace Runtime::DataBase::General::GameCFG;

std::string Count(size_t n, const char* one, const char* many) {
    return fmt::format("{} {}", n, n == 1 ? one : many);
}

// The frame time must be the one the ticks were counted at: 90 ticks are 1.50 s at 1/60 but 3.00 s
// at 1/30.
std::string Secs(int ticks, float frameTime) {
    return fmt::format("{:.2f}", static_cast<double>(ticks) * frameTime);
}

// The largest delay, in whole steps of 1/20 s, such that every delay up to it still finishes.
std::string ReactionMargin(const LevelConfigElement& level, const LevelValidatorOptions& options) {
    // At 1/60 s a step is 3 ticks and the default limit of 5 s is 300. The floor of 1 keeps the
    // loop advancing when a long frame rounds the step to 0.
    const int stepTicks = std::max(1, static_cast<int>(std::lround(0.05f / options.FrameTime)));
    const int maxTicks = static_cast<int>(std::lround(options.MaxReactionSeconds / options.FrameTime));
    int good = 0;
    for (int r = stepTicks; r <= maxTicks; r += stepTicks) {
        // Stops at the first failing delay without trying longer ones, since the margin promises
        // that the shorter steps work as well.
        if (!SolveLevel(level, {.FrameTime = options.FrameTime, .ReactionTicks = r}).Solved) break;
        good = r;
        // The last step within the limit has passed, so only a lower bound can be given.
        if (r + stepTicks > maxTicks) return fmt::format("over {:.2f} s", options.MaxReactionSeconds);
    }
    return Secs(good, options.FrameTime) + " s";
}

void Describe(std::string& out, const LevelSolution& s, const LevelConfigElement& level,
              const LevelValidatorOptions& options) {
    const float dt = options.FrameTime;
    const auto& track = s.Track;
    out += fmt::format("  track {} places (finish on place {}), {}, speed {:.2f}-{:.2f} tiles/s, "
                       "finish {} s after the first tap\n", track.Places.size(), track.LastIndex(),
                       Count(track.Gaps.size(), "gap", "gaps"),
                       level.PlayerMoveSpeed.Curve.MinValue() * level.PlayerMoveSpeed.Scale,
                       level.PlayerMoveSpeed.Curve.MaxValue() * level.PlayerMoveSpeed.Scale,
                       Secs(s.FinishTick, dt));
    out += fmt::format("  pool {}, at most {} at once: {} placed, {}\n",
                       Count(static_cast<size_t>(s.PoolTiles), "tile", "tiles"), s.PoolMax,
                       s.Fills.size(), Count(static_cast<size_t>(s.UnusedTiles), "decoy", "decoys"));
    for (size_t i = 0; i < s.Fills.size(); ++i) {
        const auto& f = s.Fills[i];
        // A negative deadline marks the fill that starts the run. It has no window, and
        // subtracting its OpenTick would print a meaningless slack.
        if (f.DeadlineTick < 0) {
            out += fmt::format("  gap {:>2} place {:>3}  tile {:<6}  first tap, starts the run; "
                               "stepped on at {} s\n", i + 1, f.Place, ToString(f.Tile),
                               Secs(f.StepTick, dt));
        } else {
            out += fmt::format("  gap {:>2} place {:>3}  tile {:<6}  window {:>6} - {:>6} s  "
                               "slack {} s\n", i + 1, f.Place, ToString(f.Tile), Secs(f.OpenTick, dt),
                               Secs(f.DeadlineTick, dt), Secs(f.DeadlineTick - f.OpenTick, dt));
        }
    }
    if (s.TightestSlackTicks < 0)
        out += "  tightest slack: none (the only gap is filled by the tap that starts the run)\n";
    else
        out += fmt::format("  tightest slack {} s (place {})\n", Secs(s.TightestSlackTicks, dt),
                           s.TightestPlace);
}

} // namespace

// Reports in order of level index, with problems of the list last. assets.Game must not be null,
// and LevelFiles is read as parallel to the level list, a missing name becoming "?".
LevelValidation ValidateLevels(const ConfigAssets& assets, const LevelValidatorOptions& options) {
    LevelValidation result;
    result.Ok = true;
    const auto& levels = assets.Game->LevelConfigs();
    auto fileOf = [&](size_t i) { return i < assets.LevelFiles.size() ? assets.LevelFiles[i] : std::string("?"); };

    // Indices listed twice, or outside the played range, are authoring mistakes: that level is
    // never played.
    std::map<int, size_t> firstOf;
    std::vector<std::string> listProblems;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int index = levels[i].LevelIndex;
        // An index out of range never enters firstOf, so it is not also reported as a duplicate.
        // emplace leaves an existing entry alone, so a third copy still names the file of the
        // first.
        if (index < FirstLevelIndex || index > LastLevelIndex)
            listProblems.push_back(fmt::format("{}: LevelIndex {} is never played (levels are {} to {})",
                                               fileOf(i), index, FirstLevelIndex, LastLevelIndex));
        else if (auto [it, fresh] = firstOf.emplace(index, i); !fresh)
            listProblems.push_back(fmt::format("{}: LevelIndex {} is also given by {}, which is the one played",
                                               fileOf(i), index, fileOf(it->second)));
    }

    for (int index = FirstLevelIndex; index <= LastLevelIndex; ++index) {
        const LevelConfigElement* level = ConfigsExtensions::GetConfig(levels, index);
        // The pointer must lead into levels itself, not to a copy: its offset from data() selects
        // the file name.
        LevelVerdict verdict{index, level ? fileOf(static_cast<size_t>(level - levels.data())) : "-",
                             false, ""};
        std::string detail;
        if (!level) {
            verdict.Reason = "no level has this index";
        } else if (const LevelSolution s = SolveLevel(*level, {.FrameTime = options.FrameTime}); !s.Solved) {
            verdict.Reason = s.Failure;
        } else {
            // Provisional from here on: the checks below may take it back, while the detail
            // already written stays in the report beside the reason.
            verdict.Ok = true;
            Describe(detail, s, *level, options);
            std::string rates;
            // The frame time changes the walk itself, because progress beyond 1 is dropped at each
            // tile: at 2 tiles/s a 0.3 s frame needs two ticks, 0.6 s, per tile instead of 0.5 s.
            for (float dt : options.AlsoAtFrameTimes) {
                const LevelSolution other = SolveLevel(*level, {.FrameTime = dt});
                if (!other.Solved) {
                    verdict.Ok = false;
                    verdict.Reason = fmt::format("at {:.0f} frames per second: {}", 1.0f / dt, other.Failure);
                    break;
                }
                rates += fmt::format("{}{:.0f}", rates.empty() ? "" : ", ", 1.0f / dt);
            }
            // The tutorial flag can be set in any level (it stays set until a stop has been shown):
            // the level must also be finishable with the stop, whether the player taps early or
            // waits for it.
            for (const bool wait : {false, true}) {
                // Covers a failed frame time above as well as a failed stop in the previous pass,
                // so the first reason found is kept.
                if (!verdict.Ok) break;
                const LevelSolution stop =
                    SolveLevel(*level, {.FrameTime = options.FrameTime, .TutorialStop = true, .WaitForTutorialStop = wait});
                if (!stop.Solved) {
                    verdict.Ok = false;
                    verdict.Reason = fmt::format("with the tutorial stop{}: {}", wait ? ", the player waiting for it" : "",
                                                 stop.Failure);
                } else if (wait) {
                    for (const auto& f : stop.Fills)
                        if (f.AtTutorialStop)
                            detail += fmt::format("  tutorial stop before place {} (at {} s): tile {} fills it\n", f.Place,
                                                  Secs(f.TapTick, options.FrameTime), ToString(f.Tile));
                }
            }
            // Skipped once the level has failed, as it costs a search per step: up to 100 with the
            // default options.
            if (verdict.Ok && options.MeasureReactionMargin)
                detail += fmt::format("  reaction margin {} (every later tap may come that late)\n",
                                      ReactionMargin(*level, options));
            if (verdict.Ok && !rates.empty())
                detail += fmt::format("  also finishable at {} frames per second\n", rates);
        }
        result.Text += fmt::format("Level {} ({}): {}\n", index, verdict.File,
                                   verdict.Ok ? "finishable" : "NOT FINISHABLE");
        result.Text += detail;
        if (!verdict.Ok) {
            result.Text += fmt::format("  reason: {}\n", verdict.Reason);
            result.Ok = false;
        }
        result.Levels.push_back(verdict);
    }
    // These fail the whole result even when every played index is finishable, and no entry in
    // Levels records them.
    for (const auto& problem : listProblems) {
        result.Text += "Level list: " + problem + "\n";
        result.Ok = false;
    }
    result.Text += result.Ok ? "All levels finishable.\n" : "Some levels cannot be finished.\n";
    return result;
}

void RefuseUnwinnableLevels(const ConfigAssets& assets, const std::filesystem::path& assetsDir) {
    const auto& levels = assets.Game->LevelConfigs();
    for (int index = FirstLevelIndex; index <= LastLevelIndex; ++index) {
        const LevelConfigElement* level = ConfigsExtensions::GetConfig(levels, index);
        if (!level) continue; // the loader has refused this already
        const auto at = static_cast<size_t>(level - levels.data());
        const std::string file = at < assets.LevelFiles.size() ? (assetsDir / assets.LevelFiles[at]).string() : "?";
        // The plain run comes first, so the message mentions the tutorial stop only for a level
        // that can be won without it. Both runs use the default frame time of SolveOptions.
        for (const bool tutorial : {false, true}) {
            const LevelSolution s = SolveLevel(*level, {.TutorialStop = tutorial});
            if (!s.Solved)
                throw ConfigLoadError(file, "LevelIndex",
                                      fmt::format("level {} cannot be won{}: {}", index,
                                                  tutorial ? " with the tutorial stop" : "", s.Failure));
        }
    }
}

LevelValidation ValidateAssetsDir(const std::filesystem::path& assetsDir,
                                  const LevelValidatorOptions& options) {
    // Exceptions other than ConfigLoadError pass through to the caller. On a load error Ok keeps
    // its default of false, so LoadFailed is what tells it from unfinishable levels.
    try {
        return ValidateLevels(LoadConfigAssets(assetsDir), options);
    } catch (const Runtime::DataBase::General::GameCFG::ConfigLoadError& e) {
        LevelValidation result;
        result.LoadFailed = true;
        result.Text = fmt::format("Configuration error: {}\n", e.what());
        return result;
    }
}

} // namespace ECS::Game::RulesModel
