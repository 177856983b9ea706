#pragma once

namespace Runtime::Extensions {

// Makes a TValue from the given parameters.
template <class TValue, class... TParams>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual TValue Create(TParams... parameters) = 0;
};

} // namespace Runtime::Extensions
