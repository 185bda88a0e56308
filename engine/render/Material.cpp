/*
 * Holds a surface's colour, switches and named floats; floats are found by linear search, and
 * texture offset and scale answer only to "_MainTex".
 */
#include "engine/render/Material.h"

namespace gw {

std::shared_ptr<Material> Material::Create(Color c, std::string name) {
    auto m = std::make_shared<Material>(std::move(name));
    m->color = c;
    return m;
}

// The copy gets its own floats but shares the texture, since only the pointer to it is copied.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

// Overwrites in place, so a key appears once and the searches can stop at their first match.
void Material::SetFloat(std::string_view key, float v) {
    for (auto& [k, x] : floats_)
        if (k == key) {
            x = v;
            return;
        }
    floats_.emplace_back(std::string(key), v);
}

float Material::GetFloat(std::string_view key, float fallback) const {
    for (const auto& [k, x] : floats_)
        if (k == key) return x;
    return fallback;
}

bool Material::HasFloat(std::string_view key) const {
    for (const auto& kv : floats_)
        if (kv.first == key) return true;
    return false;
}

void Material::SetTextureOffset(std::string_view key, Vector2 v) {
    if (key == "_MainTex") textureOffset = v;
}

void Material::SetTextureScale(std::string_view key, Vector2 v) {
    if (key == "_MainTex") textureScale = v;
}

Vector2 Material::GetTextureOffset(std::string_view key) const {
    return key == "_MainTex" ? textureOffset : Vector2(0.0f);
}

}  // namespace gw
