#pragma once
// Shaders: the GLSL of the renderer's programs. One body per program and stage is
// shared by every target; only the first lines differ ("#version 330 core" on the
// desktop, "#version 300 es" plus precision on phones and browsers). Keep the bodies
// inside the common subset of both languages.
#include <string>
#include <string_view>

namespace gw {

enum class ShaderProgram { Lit, Sprite, Interface };   // meshes; sprites and particles; the interface and overlay
enum class ShaderStage { Vertex, Fragment };
enum class ShaderTarget { Desktop, Embedded };          // GLSL 330 core; GLSL ES 300

namespace Shaders {
std::string_view Body(ShaderProgram p, ShaderStage s);                  // the shared source without its header
std::string_view Header(ShaderTarget t);                                // the version line and precision
std::string Source(ShaderProgram p, ShaderStage s, ShaderTarget t);     // header + body, ready to compile
const char* Name(ShaderProgram p);                                      // for error messages
}  // namespace Shaders

}  // namespace gw
