#pragma once

namespace engine {

// ALSA's library writes its own complaints to stderr (on a machine without a sound card, eight
// lines at every start) before SDL reports the failure we already log as one warning. This
// sends those lines to the engine log at debug level instead. Safe to call more than once; does
// nothing where libasound is not installed.
void RouteAlsaMessagesToLog();

} // namespace engine
