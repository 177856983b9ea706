#pragma once
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>

#include "kelvutils/Utils/EnumMembers.h"

namespace KelvUtils {

// Bit-set arithmetic on enumerations whose members are flags.
struct FlagUtils {
    // The lowest set bit of `e` (0 for 0).
    template <class E>
    static constexpr E GetRightmostFlag(E e) {
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        const U bits = static_cast<U>(e);
        return static_cast<E>(static_cast<U>(bits & static_cast<U>(~bits + 1u)));
    }

    // `flags` with every bit of `removed` cleared.
    template <class E>
    static constexpr E RemoveFlag(E flags, E removed) {
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        return static_cast<E>(static_cast<U>(static_cast<U>(flags) & static_cast<U>(~static_cast<U>(removed))));
    }

    // `flag` shifted left by one bit (the top bit falls off).
    static constexpr int32_t GetNextFlag(int32_t flag) {
        return static_cast<int32_t>(static_cast<uint32_t>(flag) << 1);
    }
    // `flag` shifted right by one bit, keeping the sign.
    static constexpr int32_t GetPreviousFlag(int32_t flag) { return flag >> 1; }

    // The member with the smallest value taken as an unsigned number; std::out_of_range for an
    // enumeration without members.
    template <class E>
    static constexpr E GetFirst() {
        return Extreme<E>(false);
    }
    // The member with the largest value taken as an unsigned number.
    template <class E>
    static constexpr E GetLast() {
        return Extreme<E>(true);
    }

private:
    template <class E>
    static constexpr E Extreme(bool largest) {
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        const auto& members = EnumMembers<E>::Members;
        if (std::begin(members) == std::end(members))
            throw std::out_of_range("[FlagUtils] The enumeration has no members");
        E best = std::begin(members)->second;
        for (const auto& member : members) {
            const U value = static_cast<U>(member.second);
            if (largest ? value > static_cast<U>(best) : value < static_cast<U>(best)) best = member.second;
        }
        return best;
    }
};

} // namespace KelvUtils
