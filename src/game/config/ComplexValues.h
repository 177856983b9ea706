#pragma once
#include "game/config/KeyCurve.h"

namespace Runtime::DataBase::General::GameCFG {

// A tunable number that depends on one argument (a track position, an upgrade level...).
class IComplexValue {
public:
    virtual ~IComplexValue() = default;
    virtual float Evaluate(float value) const = 0;
};

// A value whose own formula is multiplied by Scale: Evaluate(v) = Evaluate_(v) * Scale.
class ScalableValue : public IComplexValue {
public:
    float Scale = 1.0f;

    float Evaluate(float value) const override { return Evaluate_(value) * Scale; }
    virtual float Evaluate_(float value) const = 0;
};

// The curve's value at v.
class CurveValue : public ScalableValue {
public:
    GameCFG::KeyCurve Curve;

    float Evaluate_(float value) const override { return Curve.Evaluate(value); }
};

class PreviewScaledValue : public ScalableValue {};

// StartValue + AddValuePerUpgrade * v, v being the upgrade level.
class UpgradeableValue : public PreviewScaledValue {
public:
    float StartValue = 0.0f;
    float AddValuePerUpgrade = 0.0f;

    float Evaluate_(float value) const override { return StartValue + AddValuePerUpgrade * value; }
};

// a*v*v + (b*v + c); with a == 0 the square term is left out entirely.
class QuadFunctionValue : public PreviewScaledValue {
public:
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;

    float Evaluate_(float value) const override {
        if (a != 0.0f) return a * value * value + (b * value + c);
        return b * value + c;
    }
};

} // namespace Runtime::DataBase::General::GameCFG
