#pragma once
#include "engine/render/Font.h"

namespace engine::testing {

// The UI font, loaded once for the whole test binary.
inline const Font& UiFont() {
    static const std::unique_ptr<Font> font = Font::Load(PIPPATH_FONT);
    return *font;
}

} // namespace engine::testing
