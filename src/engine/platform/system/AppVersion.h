#pragma once

namespace engine {

// The application's version text as the build stamped it, e.g. "0.1.0".
const char* ApplicationVersion();

} // namespace engine
