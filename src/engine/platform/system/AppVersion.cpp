/*
 * Answers the version text from the macro PIPPATH_VERSION, fixed at compile time.
 */
#include "engine/platform/system/AppVersion.h"

namespace engine {

const char* ApplicationVersion() { return PIPPATH_VERSION; }

} // namespace engine
