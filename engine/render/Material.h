#pragma once
// Material: how a surface is drawn: a colour, an optional texture with offset and scale,
// named float values read by the shader ("_ScrollValueX", "_ScrollValueY" scroll the
// texture; "_WaveHeight", "_WaveLength", "_WaveSpeed" move the vertices like a sea),
// and a few switches. Materials are shared between renderers; Clone makes an own copy.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Texture;

class Material {
public:
    explicit Material(std::string name = {}) : name(std::move(name)) {}
    static std::shared_ptr<Material> Create(Color color, std::string name = {});  // a lit, opaque material
    std::shared_ptr<Material> Clone() const;                         // an own copy with every value

    // --- values ---
    std::string name;
    Color color = Color::White();                // multiplied with vertex colours and the texture
    std::shared_ptr<Texture> texture;            // may be null (untextured)
    Vector2 textureOffset{0.0f};                 // "_MainTex" offset in uv units
    Vector2 textureScale{1.0f};                  // "_MainTex" tiling
    bool unlit = false;                          // ignore the light (sky, flags that glow)
    bool transparent = false;                    // alpha blended, drawn after opaque surfaces
    bool fog = true;                             // fades into the fog colour with distance

    // --- named values ---
    void SetFloat(std::string_view key, float v);                    // set or add a named float
    float GetFloat(std::string_view key, float fallback = 0.0f) const;  // the value, or fallback when unset
    bool HasFloat(std::string_view key) const;
    void SetTextureOffset(std::string_view key, Vector2 v);          // "_MainTex" is the only texture slot
    void SetTextureScale(std::string_view key, Vector2 v);
    Vector2 GetTextureOffset(std::string_view key) const;
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

private:
    std::vector<std::pair<std::string, float>> floats_;   // few per material; a flat list beats a map
};

}  // namespace gw
