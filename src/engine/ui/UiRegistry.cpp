#include "engine/ui/UiRegistry.h"

#include <unordered_map>

namespace engine::ui::UiRegistry {
namespace {

std::unordered_map<const GameObject*, UiNode>& Nodes() {
    static std::unordered_map<const GameObject*, UiNode> nodes;
    return nodes;
}

} // namespace

const UiNode* Find(const GameObject& object) {
    auto& nodes = Nodes();
    const auto it = nodes.find(&object);
    return it == nodes.end() ? nullptr : &it->second;
}

UiNode& Edit(const GameObject& object) { return Nodes()[&object]; }

void Prune(const GameObject& object) {
    auto& nodes = Nodes();
    const auto it = nodes.find(&object);
    if (it == nodes.end()) return;
    const UiNode& n = it->second;
    if (!n.NodeCanvas && !n.Group && !n.Scaler && !n.NodeGraphic && !n.Raycaster && !n.Layout && !n.Element && !n.Mask)
        nodes.erase(it);
}

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> list;
    return list;
}
std::vector<GraphicRaycaster*>& Raycasters() {
    static std::vector<GraphicRaycaster*> list;
    return list;
}
std::vector<Selectable*>& Selectables() {
    static std::vector<Selectable*> list;
    return list;
}
std::vector<HorizontalLayoutGroup*>& LayoutGroups() {
    static std::vector<HorizontalLayoutGroup*> list;
    return list;
}

} // namespace engine::ui::UiRegistry
