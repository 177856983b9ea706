#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace Quilvo::Interfaces {

// Switches of a pointer raycaster: block every hit, or let only the listed objects be hit.
class IUiFilter {
public:
    virtual ~IUiFilter() = default;
    virtual bool BlockAll() const = 0;
    virtual void SetBlockAll(bool block) = 0;
    // Adds the ids (instance ids of scene objects) to the filter; earlier ids stay.
    virtual void SetFilter(std::span<const std::int32_t> ids) = 0;
    void SetFilter(const std::vector<std::int32_t>& ids) { SetFilter(std::span<const std::int32_t>(ids)); }
    virtual void DropFilter() = 0;
};

} // namespace Quilvo::Interfaces
