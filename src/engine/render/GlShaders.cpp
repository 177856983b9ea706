#include "engine/render/GlShaders.h"

namespace engine {

std::string GlShaderPrelude(EGlDialect dialect) {
    if (dialect == EGlDialect::Es30) return "#version 300 es\nprecision highp float;\n";
    return "#version 330 core\n";
}

namespace GlShaders {

const std::string_view LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Lambert diffuse with a Blinn highlight; the ambient is a little brighter from above.
const std::string_view LitFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uSpecular;
uniform sampler2D uTexture;
out vec4 FragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 l = normalize(-uLightDirection);
    float diffuse = max(dot(n, l), 0.0);
    vec3 v = normalize(uCameraPosition - vWorld);
    vec3 h = normalize(l + v);
    float highlight = uSpecular > 0.0 ? pow(max(dot(n, h), 0.0), 32.0) * uSpecular : 0.0;
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 rgb = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight + uEmission;
    FragColor = vec4(rgb, base.a);
}
)";

// The mesh's back faces pushed out along their normals by a fixed number of pixels.
const std::string_view OutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModelViewProjection;
uniform vec2 uViewportSize;
uniform float uWidth;
void main() {
    vec4 clip = uModelViewProjection * vec4(aPosition, 1.0);
    vec2 direction = (mat3(uModelViewProjection) * aNormal).xy;
    float len = length(direction);
    if (len > 0.0001) direction /= len;
    clip.xy += direction * uWidth * 2.0 / uViewportSize * clip.w;
    gl_Position = clip;
}
)";

const std::string_view OutlineFragment = R"(
uniform vec4 uColor;
out vec4 FragColor;
void main() {
    FragColor = uColor;
}
)";

const std::string_view BatchVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const std::string_view BatchFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 FragColor;
void main() {
    FragColor = texture(uTexture, vUv) * vColor;
}
)";

} // namespace GlShaders
} // namespace engine
