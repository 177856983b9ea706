#pragma once

namespace KelvUtils::Weight {

// Something chosen with a probability proportional to its weight.
class IWeight {
public:
    virtual ~IWeight() = default;
    virtual float Weight() const = 0;
};

} // namespace KelvUtils::Weight
