#pragma once
// Look-ups of engine objects by name, a few text-list helpers and Base64.
//
// "Scene components" are pointers to components (anything with GetGameObject() giving an object
// with Name() and ActiveSelf()); "engine objects" are pointers to anything with Name(). Null
// entries are skipped. Look-ups answer nullptr when nothing matches. Letter case is folded for
// ASCII letters only; other characters must match exactly.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace KelvUtils::CollectionExtensions {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLowerInvariant(std::string_view text);

// Base64 (standard alphabet, with padding) of the bytes of `plainText`.
std::string Base64Encode(std::string_view plainText);
// The bytes decoded from Base64; white space is skipped. Throws std::invalid_argument with a
// fixed text for anything else that is not well-formed Base64.
std::string Base64Decode(std::string_view base64EncodedData);

// First component whose object's name equals `name` exactly.
template <class Seq>
auto GetByName(const Seq& list, std::string_view name) -> std::remove_cvref_t<decltype(list[0])> {
    for (const auto& item : list)
        if (item && item->GetGameObject().Name() == name) return item;
    return nullptr;
}

template <class Seq>
bool ContainsName(const Seq& list, std::string_view name) {
    return GetByName(list, name) != nullptr;
}

// First object whose name equals `name` ignoring case.
template <class Seq>
auto GetWithName(const Seq& list, std::string_view name) -> std::remove_cvref_t<decltype(list[0])> {
    for (const auto& item : list)
        if (item && EqualsIgnoreCase(item->Name(), name)) return item;
    return nullptr;
}

// First object whose name contains `name` (exact case).
template <class Seq>
auto GetWithNameContaining(const Seq& array, std::string_view name) -> std::remove_cvref_t<decltype(array[0])> {
    for (const auto& item : array)
        if (item && item->Name().find(name) != std::string::npos) return item;
    return nullptr;
}

// For a list of texts: whether one equals `name` ignoring case. For a list of objects: whether
// one's name does.
template <class Seq>
bool Contains(const Seq& list, std::string_view name) {
    using E = std::remove_cvref_t<decltype(list[0])>;
    for (const auto& item : list) {
        if constexpr (std::is_convertible_v<const E&, std::string_view>) {
            if (EqualsIgnoreCase(item, name)) return true;
        } else {
            if (item && EqualsIgnoreCase(item->Name(), name)) return true;
        }
    }
    return false;
}

template <class Seq>
bool ContainsIgnoreCase(const Seq& list, std::string_view element) {
    for (const auto& item : list)
        if (EqualsIgnoreCase(item, element)) return true;
    return false;
}

// The value under the lower-case form of `name`; the map's keys are expected in lower case.
template <class M>
typename M::mapped_type GetWithCaseInsensitiveNameOrNull(const M& map, std::string_view name) {
    auto it = map.find(ToLowerInvariant(name));
    return it == map.end() ? typename M::mapped_type{} : it->second;
}

// First component whose own object is inactive.
template <class Seq>
auto GetFirstInactiveOrNull(const Seq& list) -> std::remove_cvref_t<decltype(list[0])> {
    for (const auto& item : list)
        if (item && !item->GetGameObject().ActiveSelf()) return item;
    return nullptr;
}

template <class T, class A>
bool AddIfNotPresent(std::vector<T, A>& list, const T& element) {
    for (const auto& item : list)
        if (item == element) return false;
    list.push_back(element);
    return true;
}

template <class Seq1, class Seq2>
auto AddAndReturn(const Seq1& array, const Seq2& addition) {
    std::vector<std::remove_cvref_t<decltype(array[0])>> out(std::begin(array), std::end(array));
    out.insert(out.end(), std::begin(addition), std::end(addition));
    return out;
}

} // namespace KelvUtils::CollectionExtensions
