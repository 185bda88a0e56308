#include "engine/render/Shaders.h"

namespace gw {
namespace {

// Lit meshes, compiled in variants (see LitVariant) so that no variant branches per pixel.
// Normals come from screen-space derivatives of the world position, so every triangle is
// shaded flat (the low-poly look) whatever the mesh's normals, and both sides light up.
// "_WaveHeight" (uWave.x) moves the vertices like a swell. The vertex-lit variant lights
// once per vertex (the sea: it fills the screen), with the slope of the swell as normal
// and "flat" keeping each facet one shade. Fog is worked out per vertex.
constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;   // per instance: every copy of a mesh in one draw
layout(std140) uniform Frame {         // per camera, shared by every program
    mat4 uViewProj;
    vec4 uLightDir;                    // xyz
    vec4 uLightColor;                  // rgb, times the intensity
    vec4 uAmbient;
    vec4 uFogColor;
    vec4 uCamPos;                      // w: 1 for an orthographic camera
    vec4 uCamFwd;
    vec4 uFogRange;                    // start, end
};
layout(std140) uniform Surface {       // per material
    vec4 uColor;
    vec4 uUvTransform;                 // offset, scale
    vec4 uWave;                        // height, length, speed, time
    vec4 uFogOn;                       // x: 1 where the fog applies
};
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out float vFog;
flat out vec3 vLight;
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
#ifdef GW_VERTEX_LIT
    vec3 n = normalize(mat3(aModel) * aNormal);
    if (uWave.x != 0.0) {
        float k = 6.2831853 / max(uWave.y, 0.001);
        float ph = uWave.w * uWave.z;
        float u = (w.x + w.z * 0.6) * k + ph;
        float v = (w.z - w.x * 0.3) * k * 0.7 + ph * 1.3;
        float su = sin(u), cu = cos(u), sv = sin(v), cv = cos(v);
        w.y += uWave.x * (su * 0.6 + cv * 0.4);
        float dx = uWave.x * k * (0.6 * cu + 0.084 * sv);
        float dz = uWave.x * k * (0.36 * cu - 0.28 * sv);
        n = normalize(vec3(-dx, 1.0, -dz));
    }
    vLight = uAmbient.rgb + uLightColor.rgb * clamp(dot(n, -uLightDir.xyz) * 0.7 + 0.3, 0.0, 1.0);
#else
    if (uWave.x != 0.0) {
        float k = 6.2831853 / max(uWave.y, 0.001);
        float ph = uWave.w * uWave.z;
        w.y += uWave.x * (sin((w.x + w.z * 0.6) * k + ph) * 0.6 + cos((w.z - w.x * 0.3) * k * 0.7 + ph * 1.3) * 0.4);
    }
    vLight = vec3(1.0);
#endif
    vWorld = w.xyz;
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
    vColor = aColor;
    vFog = clamp((length(w.xyz - uCamPos.xyz) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogOn.x;
    gl_Position = uViewProj * w;
}
)";

constexpr std::string_view kLitFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in float vFog;
flat in vec3 vLight;
uniform sampler2D uTex;
layout(std140) uniform Frame {
    mat4 uViewProj;
    vec4 uLightDir;
    vec4 uLightColor;
    vec4 uAmbient;
    vec4 uFogColor;
    vec4 uCamPos;
    vec4 uCamFwd;
    vec4 uFogRange;
};
layout(std140) uniform Surface {
    vec4 uColor;
    vec4 uUvTransform;
    vec4 uWave;
    vec4 uFogOn;
};
out vec4 fragColor;
void main() {
    vec4 c = vColor * uColor;
#ifdef GW_TEXTURED
    c *= texture(uTex, vUv);
#endif
#if defined(GW_VERTEX_LIT)
    c.rgb *= vLight;
#elif !defined(GW_UNLIT)
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toEye = uCamPos.w > 0.5 ? -uCamFwd.xyz : uCamPos.xyz - vWorld;
    n = dot(n, toEye) < 0.0 ? -n : n;
    float d = clamp(dot(n, -uLightDir.xyz) * 0.7 + 0.3, 0.0, 1.0);   // wrapped: shadowed sides keep some light
    c.rgb *= uAmbient.rgb + uLightColor.rgb * d;
#endif
    c.rgb = mix(c.rgb, uFogColor.rgb, vFog);
    fragColor = c;
}
)";

// Sprites and particles: world-space quads built on the CPU each frame, unlit.
constexpr std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

constexpr std::string_view kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform float uUseTex;
uniform vec4 uFogColor;
uniform vec3 uFog;
uniform vec4 uCamPos;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uUseTex > 0.5) {
        c *= texture(uTex, vUv);
    } else {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= clamp((1.0 - r) * 2.5, 0.0, 1.0);
    }
    if (uFog.z > 0.5) {
        float f = clamp((length(vWorld - uCamPos.xyz) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        c.rgb = mix(c.rgb, uFogColor.rgb, f);
    }
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

// The interface and the debug overlay: triangles in screen pixels, bottom-left origin.
// aAlphaTex 1 takes only the texture's alpha (text), 0 multiplies by the whole texel: per
// vertex, so text and pictures in one atlas are one draw.
constexpr std::string_view kInterfaceVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aAlphaTex;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vAlphaTex;
void main() {
    vUv = aUv;
    vColor = aColor;
    vAlphaTex = aAlphaTex;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kInterfaceFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vAlphaTex;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    fragColor = vColor * mix(t, vec4(1.0, 1.0, 1.0, t.a), vAlphaTex);
}
)";

}  // namespace

std::string_view Shaders::Body(ShaderProgram p, ShaderStage s) {
    bool v = s == ShaderStage::Vertex;
    switch (p) {
        case ShaderProgram::Lit: return v ? kLitVertex : kLitFragment;
        case ShaderProgram::Sprite: return v ? kSpriteVertex : kSpriteFragment;
        case ShaderProgram::Interface: return v ? kInterfaceVertex : kInterfaceFragment;
    }
    return {};
}

std::string_view Shaders::Header(ShaderTarget t) {
    return t == ShaderTarget::Desktop ? std::string_view("#version 330 core\n")
                                      : std::string_view("#version 300 es\nprecision highp float;\nprecision highp int;\n");
}

std::string Shaders::Source(ShaderProgram p, ShaderStage s, ShaderTarget t, uint32_t variant) {
    std::string out(Header(t));
    if (variant & kLitTextured) out += "#define GW_TEXTURED\n";
    if (variant & kLitVertexLit) out += "#define GW_VERTEX_LIT\n";
    if (variant & kLitUnlit) out += "#define GW_UNLIT\n";
    out += Body(p, s);
    return out;
}

const char* Shaders::Name(ShaderProgram p) {
    switch (p) {
        case ShaderProgram::Lit: return "lit";
        case ShaderProgram::Sprite: return "sprite";
        case ShaderProgram::Interface: return "interface";
    }
    return "?";
}

}  // namespace gw
