#pragma once
#include <string_view>
#include <utility>

namespace KelvUtils {

// The members of an enumeration, which the language cannot list by itself. An enumeration used
// with FlagUtils::GetFirst/GetLast or ToEnum specialises this next to its declaration:
//   template <> struct KelvUtils::EnumMembers<EColour> {
//       static constexpr std::pair<std::string_view, EColour> Members[] = {{"Red", EColour::Red}, …};
//   };
// An enumeration without members specialises it with `static constexpr std::span<…> Members{}`
// or any empty range.
template <class E>
struct EnumMembers;

} // namespace KelvUtils
