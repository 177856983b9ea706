#pragma once

namespace Quilvo::Interfaces {

// A view kept by key in a keyed collection.
template <class TKey>
class IUniqueView {
public:
    virtual ~IUniqueView() = default;
    virtual TKey Key() const = 0;
};

} // namespace Quilvo::Interfaces
