#pragma once
// Shaders: the GLSL of the renderer's programs. One body per program and stage is
// shared by every target; only the first lines differ ("#version 330 core" on the
// desktop, "#version 300 es" plus precision on phones and browsers, then the variant's
// #defines). Keep the bodies inside the common subset of both languages.
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

enum class ShaderProgram { Lit, Sprite, Interface };   // meshes; sprites and particles; the interface and overlay
enum class ShaderStage { Vertex, Fragment };
enum class ShaderTarget { Desktop, Embedded };          // GLSL 330 core; GLSL ES 300

// Variants of the lit program, as bits: decided per material, compiled once each, so the
// per-pixel code has no branches (software rasterisers pay for every branch).
enum LitVariant : uint32_t {
    kLitTextured = 1u << 0,    // multiply by the material's texture
    kLitVertexLit = 1u << 1,   // light per vertex ("_VertexLit"), for surfaces that fill the screen
    kLitUnlit = 1u << 2,       // no light (sky, glowing flags)
    kLitVariantCount = 8,
};

namespace Shaders {
std::string_view Body(ShaderProgram p, ShaderStage s);                  // the shared source without its header
std::string_view Header(ShaderTarget t);                                // the version line and precision
std::string Source(ShaderProgram p, ShaderStage s, ShaderTarget t,
                   uint32_t variant = 0);                               // header, variant defines, body
const char* Name(ShaderProgram p);                                      // for error messages
}  // namespace Shaders

}  // namespace gw
