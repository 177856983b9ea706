#pragma once
// Building blocks of the demo screens: rectangles, panels, labels and widgets on a canvas.
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomSlider.h"
#include "quilvo/customselectables/CustomToggle.h"

namespace demo {

// A child centred at `offset` from the parent's centre (canvas units), of `size`.
engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, glm::vec2 offset, glm::vec2 size);
// A child covering the whole parent.
engine::GameObject& MakeStretched(engine::GameObject& parent, const std::string& name);
engine::ui::Image& MakePanel(engine::GameObject& parent, const std::string& name, glm::vec2 offset, glm::vec2 size,
                             engine::Color color);
engine::ui::Text& MakeLabel(engine::GameObject& parent, const std::string& text, float fontSize,
                            engine::Color color = {1, 1, 1, 1});
CustomSelectables::CustomButton& MakeButton(engine::GameObject& parent, const std::string& label, glm::vec2 offset,
                                            glm::vec2 size = {320, 64});
// A toggle whose image shows on (accent) and off (dim) through onValueChanged.
CustomSelectables::CustomToggle& MakeToggle(engine::GameObject& parent, const std::string& label, glm::vec2 offset);
// A horizontal slider with a fill and a handle; its value label follows the value.
CustomSelectables::CustomSlider& MakeSlider(engine::GameObject& parent, glm::vec2 offset, glm::vec2 size);

} // namespace demo
