#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/GraphicRaycaster.h"
#include "quilvo/Interfaces/IUiFilter.h"

namespace Quilvo {

// The canvas's pointer raycaster with two switches. BlockAll empties the results of the whole
// pointer pass (hits of raycasters that ran before this one too); a non-empty filter keeps only
// hits on the listed objects, wherever they came from.
class CustomGraphicRaycaster : public engine::ui::GraphicRaycaster, public Interfaces::IUiFilter {
public:
    void Raycast(engine::ui::PointerEventData& eventData, std::vector<engine::ui::RaycastResult>& results) override;

    bool BlockAll() const override { return _blockAll; }
    void SetBlockAll(bool block) override { _blockAll = block; }
    using Interfaces::IUiFilter::SetFilter;
    void SetFilter(std::span<const std::int32_t> ids) override { _filter.insert(_filter.end(), ids.begin(), ids.end()); }
    void DropFilter() override { _filter.clear(); }
    const std::vector<std::int32_t>& Filter() const { return _filter; }

private:
    std::vector<std::int32_t> _filter;
    bool _blockAll = false;
};

} // namespace Quilvo
