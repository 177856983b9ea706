#pragma once
#include <cstdint>
#include <vector>

#include "quilvo/Interfaces/IUiFilter.h"

namespace Quilvo::Managers {

// Hands filter changes to a raycaster (borrowed).
class UiFilterManager {
public:
    explicit UiFilterManager(Interfaces::IUiFilter& filter) : _filter(filter) {}
    void SetFilter(const std::vector<std::int32_t>& ids) { _filter.SetFilter(ids); }
    void DropFilter() { _filter.DropFilter(); }

private:
    Interfaces::IUiFilter& _filter;
};

} // namespace Quilvo::Managers
