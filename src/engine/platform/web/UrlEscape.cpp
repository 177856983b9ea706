/*
 * Percent-encodes a text byte by byte, without decoding UTF-8, so a multi-byte character becomes
 * one escape per byte.
 */
#include "engine/platform/web/UrlEscape.h"

namespace engine {

std::string EscapeUrl(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Unsigned, because a char above 127 may be negative and would index hex out of range;
        // 0xC3 gives digits 12 and 3, so "%C3".
        const auto byte = static_cast<unsigned char>(ch);
        const bool keep = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                          byte == '.' || byte == '*';
        if (keep) {
            out += ch;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace engine
