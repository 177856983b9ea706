#pragma once
#include <vector>

namespace Runtime::DataBase::General::GameCFG {

// How a curve runs from one key to the next. Smooth eases out of one key and into the next
// (zero slope at both keys), so a segment never leaves the range of its two key values.
enum class ECurveInterpolation { Linear = 0, Smooth = 1 };

struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
    // Interpolation of the segment that starts at this key; ignored on the last key.
    ECurveInterpolation Interpolation = ECurveInterpolation::Linear;
};

// A curve float -> float given by keys in strictly ascending Time. Before the first key it holds
// the first value, after the last key the last value. An empty curve evaluates to 0.
// Single precision throughout.
class KeyCurve {
public:
    KeyCurve() = default;
    // Throws std::invalid_argument when the key times are not strictly ascending.
    explicit KeyCurve(std::vector<CurveKey> keys);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    // Lowest and highest key value (both 0 for an empty curve); every value the curve takes lies
    // between them.
    float MinValue() const;
    float MaxValue() const;

private:
    std::vector<CurveKey> _keys;
};

} // namespace Runtime::DataBase::General::GameCFG
