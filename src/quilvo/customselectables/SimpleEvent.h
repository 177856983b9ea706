#pragma once
#include "engine/ui/UiEvent.h"

namespace CustomSelectables {

using SimpleEvent = engine::ui::UiEvent<>;
using ToggleEvent = engine::ui::UiEvent<bool>;
using SliderEvent = engine::ui::UiEvent<float>;

} // namespace CustomSelectables
