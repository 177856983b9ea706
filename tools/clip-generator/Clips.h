#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace cliptool {

struct ClipRecipe {
    std::string Path; // resource path without extension, e.g. "Sound/Ui/click"
    std::function<Buffer()> Make;
};

// Every clip the game ships, in a fixed order.
const std::vector<ClipRecipe>& AllClips();

} // namespace cliptool
