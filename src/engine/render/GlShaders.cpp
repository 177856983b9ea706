#include "engine/render/GlShaders.h"

namespace engine {

std::string GlShaderPrelude(EGlDialect dialect) {
    if (dialect == EGlDialect::Es30) return "#version 300 es\nprecision highp float;\n";
    return "#version 330 core\n";
}

namespace GlShaders {

// Untextured materials skip the uv and the texture fetch: the lit shader is built with and
// without TEXTURED. The highlight's halfway vector (to the light plus the unit vector to the
// camera) is made per vertex and interpolated, which saves a subtraction and a normalisation per
// fragment (the picture differs by far under one step of a colour channel). With LIGHT_PER_VERTEX (materials without a highlight)
// the diffuse and ambient light are worked out per vertex and interpolated: the same picture on
// flat faces (a sea, a tray, a tile's frame), a little softer on curved ones, and a fragment
// then costs a multiply-add, which is what matters on a software renderer where a surface as
// large as the screen is shaded.
const std::string_view LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef VERTEX_COLOR
layout(location = 3) in vec3 aColor;
#endif
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
#ifdef LIGHT_PER_VERTEX
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vLight;
#else
uniform vec3 uCameraPosition;
uniform vec3 uToLight;
out vec3 vNormal;
out vec3 vHalfway;
#ifdef VERTEX_COLOR
out vec3 vColor;
#endif
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#ifdef LIGHT_PER_VERTEX
    vec3 n = normalize(uNormalMatrix * aNormal);
    vLight = uAmbient * (0.8 + 0.2 * n.y) + uLightColor * max(dot(n, uToLight), 0.0);
#ifdef VERTEX_COLOR
    vLight *= aColor; // the tint scales the lit colour, so a fragment pays nothing for it
#endif
#else
#ifdef VERTEX_COLOR
    vColor = aColor;
#endif
    vHalfway = uToLight + normalize(uCameraPosition - world.xyz);
    vNormal = uNormalMatrix * aNormal;
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Lambert diffuse with a Blinn highlight; the ambient is a little brighter from above. The cost
// of a software renderer is per fragment, so what is the same for every fragment comes in as
// uniforms: uToLight is unit length and uSpecular is not negative. The highlight's exponent 32
// is five squarings, far cheaper than pow().
const std::string_view LitFragment = R"(
#ifdef LIGHT_PER_VERTEX
in vec3 vLight;
#else
in vec3 vNormal;
in vec3 vHalfway;
#ifdef VERTEX_COLOR
in vec3 vColor;
#endif
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uSpecular;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 FragColor;
void main() {
    vec4 base = uColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
#ifdef LIGHT_PER_VERTEX
    FragColor = vec4(base.rgb * vLight + uEmission, base.a);
#else
#ifdef VERTEX_COLOR
    base.rgb *= vColor;
#endif
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 h = normalize(vHalfway);
    float s = max(dot(n, h), 0.0);
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 rgb = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * (s * uSpecular) + uEmission;
    FragColor = vec4(rgb, base.a);
#endif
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
