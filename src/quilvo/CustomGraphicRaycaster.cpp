/*
 * Runs the engine's raycast, then trims the shared results, with blocking taking precedence over
 * the filter.
 */
#include "quilvo/CustomGraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Quilvo {

void CustomGraphicRaycaster::Raycast(engine::ui::PointerEventData& eventData, std::vector<engine::ui::RaycastResult>& results) {
    engine::ui::GraphicRaycaster::Raycast(eventData, results);
    if (_blockAll) {
        results.clear();
        return;
    }
    if (_filter.empty()) return;
    std::erase_if(results, [this](const engine::ui::RaycastResult& hit) {
        const engine::GameObject* object = hit.GetObject();
        // A hit without an object has no id to match, so an active filter drops it too.
        return !object || std::find(_filter.begin(), _filter.end(), object->InstanceId()) == _filter.end();
    });
}

} // namespace Quilvo
