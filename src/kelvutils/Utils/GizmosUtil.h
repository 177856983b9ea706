#pragma once
#include <glm/vec3.hpp>
#include <string_view>

namespace KelvUtils {

// Debug text in the scene view; there is no scene view in the running application, so this
// draws nothing.
struct GizmosUtil {
    static void DrawText(const glm::vec3& /*position*/, std::string_view /*text*/) {}
};

} // namespace KelvUtils
