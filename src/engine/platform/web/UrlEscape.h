#pragma once
#include <string>
#include <string_view>

namespace engine {

// Escapes a text for use as a query value: the UTF-8 bytes are kept for ASCII letters, digits
// and "-_.*", a space becomes "+", every other byte becomes "%XX" (upper-case hex).
std::string EscapeUrl(std::string_view text);

} // namespace engine
