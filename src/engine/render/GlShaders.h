#pragma once
#include <string>
#include <string_view>

namespace engine {

// Which GLSL dialect the context speaks. The shader bodies are written once in the subset both
// share; only the first lines differ.
enum class EGlDialect { Desktop33, Es30 };

std::string GlShaderPrelude(EGlDialect dialect);

namespace GlShaders {
extern const std::string_view LitVertex;
extern const std::string_view LitFragment;
extern const std::string_view OutlineVertex;
extern const std::string_view OutlineFragment;
extern const std::string_view BatchVertex;
extern const std::string_view BatchFragment;
} // namespace GlShaders

} // namespace engine
