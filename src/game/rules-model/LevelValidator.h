#pragma once
#include "game/config/ConfigAssets.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ECS::Game::RulesModel {

struct LevelValidatorOptions {
    // The frame time the detailed report is computed at.
    float FrameTime = 1.0f / 60.0f;
    // Further frame times every level must also be finishable at (slow and fast devices).
    std::vector<float> AlsoAtFrameTimes{1.0f / 30.0f, 1.0f / 144.0f};
    // Measure the largest reaction delay (per tap after the first) that still finishes the level.
    bool MeasureReactionMargin = true;
    float MaxReactionSeconds = 5.0f;
};

struct LevelVerdict {
    int LevelIndex = 0;
    std::string File;
    bool Ok = false;
    std::string Reason; // empty when Ok
};

struct LevelValidation {
    bool Ok = false;
    bool LoadFailed = false; // the configuration itself could not be loaded; Text says why
    std::string Text;        // the printable report
    std::vector<LevelVerdict> Levels;
};

// Proves every level the game plays (indices 0..8) finishable, or says which is not and why.
LevelValidation ValidateLevels(const Runtime::DataBase::General::GameCFG::ConfigAssets& assets,
                               const LevelValidatorOptions& options = {});

// The check the game makes when it loads the configuration: every level the game plays (0..8)
// has a winning line of taps at 60 frames a second, with the tutorial stop and without. Throws a
// ConfigLoadError naming the level's file, the field "LevelIndex" and the reason, e.g.
// "<assets>/levels/Level_3.json: LevelIndex: level 3 cannot be won: place 7: ...". Takes
// microseconds per level.
void RefuseUnwinnableLevels(const Runtime::DataBase::General::GameCFG::ConfigAssets& assets,
                            const std::filesystem::path& assetsDir);

// Loads the configuration under `assetsDir` first; a load error is reported, not thrown.
LevelValidation ValidateAssetsDir(const std::filesystem::path& assetsDir,
                                  const LevelValidatorOptions& options = {});

} // namespace ECS::Game::RulesModel
