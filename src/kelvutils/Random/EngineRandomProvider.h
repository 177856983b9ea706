#pragma once
#include "engine/core/Random.h"
#include "kelvutils/Random/IRandomProvider.h"

namespace KelvUtils::RandomProvider::Impl {

// The engine's generator (borrowed): Value in [0, 1] with both ends possible, integer Range with
// max excluded, float Range with both ends possible, GetNormalizedVector2 a point inside the
// unit circle.
class EngineRandomProvider final : public IRandomProvider {
public:
    explicit EngineRandomProvider(engine::Random& random) : _random(random) {}

    float Value() override { return _random.Value(); }
    int Range(int min, int max) override { return _random.Range(min, max); }
    float Range(float min, float max) override { return _random.Range(min, max); }
    glm::vec2 GetNormalizedVector2() override { return _random.InsideUnitCircle(); }

private:
    engine::Random& _random;
};

} // namespace KelvUtils::RandomProvider::Impl
