#include "game/config/KeyCurve.h"

#include <algorithm>
#include <stdexcept>

namespace Runtime::DataBase::General::GameCFG {

KeyCurve::KeyCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    for (size_t i = 1; i < _keys.size(); ++i)
        if (!(_keys[i - 1].Time < _keys[i].Time))
            throw std::invalid_argument("KeyCurve: key times must be strictly ascending");
}

float KeyCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // First key whose time is greater than `time`; the segment starts one before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
        [](float t, const CurveKey& key) { return t < key.Time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    float u = (time - a.Time) / (b.Time - a.Time);
    if (a.Interpolation == ECurveInterpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
    return a.Value + (b.Value - a.Value) * u;
}

float KeyCurve::MinValue() const {
    if (_keys.empty()) return 0.0f;
    return std::min_element(_keys.begin(), _keys.end(),
        [](const CurveKey& l, const CurveKey& r) { return l.Value < r.Value; })->Value;
}

float KeyCurve::MaxValue() const {
    if (_keys.empty()) return 0.0f;
    return std::max_element(_keys.begin(), _keys.end(),
        [](const CurveKey& l, const CurveKey& r) { return l.Value < r.Value; })->Value;
}

} // namespace Runtime::DataBase::General::GameCFG
