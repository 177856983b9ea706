/*
 * Folds ASCII letter case and converts bytes to and from Base64. Both Base64 directions rest on
 * one alphabet: encoding indexes it, and decoding uses its inverse, built at compile time.
 * Decoding strips white space first, then checks the length, then turns the characters before the
 * padding into bytes.
 */
#include "kelvutils/Collections/CollectionExtensions.h"

#include <array>
#include <stdexcept>

namespace KelvUtils::CollectionExtensions {

namespace {

// Bytes outside A to Z, including those of multi-byte UTF-8 characters, pass unchanged whatever
// the locale.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (auto& v : table) v = -1;
    // Stops at 64 to leave out the string's terminating zero, which must keep -1.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(Alphabet[i])] = i;
    return table;
}
constexpr auto DecodeTable = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void Malformed() {
    throw std::invalid_argument("Base64Decode: the input is not valid Base64");
}

} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = LowerAscii(c);
    return out;
}

std::string Base64Encode(std::string_view plainText) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((plainText.size() + 2) / 3 * 4);
    size_t i = 0;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(plainText[k]); };
    for (; i + 3 <= plainText.size(); i += 3) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    const size_t rest = plainText.size() - i;
    if (rest == 1) {
        // The byte 0x41 gives v = 0x410000 and the indices 16 and 16, so "A" becomes "QQ==".
        const unsigned v = byte(i) << 16;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64Decode(std::string_view base64EncodedData) {
    std::string clean;
    clean.reserve(base64EncodedData.size());
    for (const char c : base64EncodedData)
        if (!IsSpace(c)) clean += c;
    if (clean.size() % 4 != 0) Malformed();

    // At most two '=' count as padding; in "A===" one stays among the data and fails the table
    // look-up.
    size_t padding = 0;
    while (padding < clean.size() && padding < 2 && clean[clean.size() - 1 - padding] == '=') ++padding;
    const size_t dataChars = clean.size() - padding;

    std::string out;
    out.reserve(clean.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    for (size_t i = 0; i < dataChars; ++i) {
        const int v = DecodeTable[static_cast<unsigned char>(clean[i])];
        if (v < 0) Malformed(); // also an '=' before the end
        // For "TWFu" the first values are 19 and 22: after 12 bits the upper 8 come out as 'M' and
        // 4 wait for the next character. Older bits may shift off the top, since no more than 12
        // are ever pending.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

} // namespace KelvUtils::CollectionExtensions
