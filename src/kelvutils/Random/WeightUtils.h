#pragma once
#include <stdexcept>
#include <type_traits>

#include "kelvutils/Random/IRandomProvider.h"
#include "kelvutils/Random/IWeight.h"

namespace KelvUtils::Weight::WeightUtils {

namespace Detail {
template <class E>
float WeightOf(const E& element) {
    if constexpr (std::is_pointer_v<E>)
        return element->Weight();
    else
        return element.Weight();
}
} // namespace Detail

// The sum of the weights, in order. Elements are weighted objects or pointers to them.
template <class Seq>
float CalcWeightSum(const Seq& weights) {
    float sum = 0.0f;
    for (const auto& element : weights) sum += Detail::WeightOf(element);
    return sum;
}

// Draws r in [0, total] from the provider and answers the first element at which r is below
// the running sum. Throws std::runtime_error "[ObjectService] Can't choose object" when none
// qualifies: an empty sequence, a total of 0, or a draw equal to the total.
template <class Seq>
const auto& GetByWeight(const Seq& weights, RandomProvider::IRandomProvider& randomProvider) {
    const float r = randomProvider.Range(0.0f, CalcWeightSum(weights));
    float running = 0.0f;
    for (const auto& element : weights) {
        running += Detail::WeightOf(element);
        if (r < running) return element;
    }
    throw std::runtime_error("[ObjectService] Can't choose object");
}

} // namespace KelvUtils::Weight::WeightUtils
