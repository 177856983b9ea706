#pragma once
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "kelvutils/Utils/EnumMembers.h"

// Text helpers. "Absent" is a null pointer; a view or string is always present.
struct StringExtension {
    static bool IsNullOrEmpty(const char* s) { return s == nullptr || s[0] == '\0'; }
    static bool IsNullOrEmpty(const std::string* s) { return s == nullptr || s->empty(); }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

    // True exactly for "YES".
    static bool ExelToBool(std::string_view s) { return s == "YES"; }

    // The path join of `s` and `path`: a separator between them when needed; a rooted `path`
    // replaces `s`.
    static std::string AddPath(std::string_view s, std::string_view path);

    // The member of E named by `s` (case-sensitive), a decimal number, or a comma-separated list
    // of those (their values or-ed). Texts shorter than two characters (and absent or empty ones)
    // answer the zero member without parsing. A text naming no member throws
    // std::invalid_argument "Requested value '<s>' was not found". E specialises
    // KelvUtils::EnumMembers.
    template <class E>
    static E ToEnum(const char* s) {
        return s ? ToEnum<E>(std::string_view(s)) : E{};
    }
    template <class E>
    static E ToEnum(std::string_view s) {
        if (s.size() < 2) return E{};
        using U = std::underlying_type_t<E>;
        U combined{};
        size_t start = 0;
        while (start <= s.size()) {
            const size_t comma = std::min(s.find(',', start), s.size());
            combined = static_cast<U>(combined | PartValue<E>(Trim(s.substr(start, comma - start)), s));
            start = comma + 1;
        }
        return static_cast<E>(combined);
    }

private:
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    template <class E>
    static std::underlying_type_t<E> PartValue(std::string_view part, std::string_view whole) {
        using U = std::underlying_type_t<E>;
        for (const auto& [name, member] : KelvUtils::EnumMembers<E>::Members)
            if (name == part) return static_cast<U>(member);
        std::string_view digits = part;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        U number{};
        if (!digits.empty() && (std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '-')) {
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (error == std::errc() && end == digits.data() + digits.size()) return number;
        }
        throw std::invalid_argument("Requested value '" + std::string(whole) + "' was not found");
    }
};
