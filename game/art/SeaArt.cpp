#include "game/art/SeaArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/art/ArtPalette.h"

namespace gw {

std::shared_ptr<Mesh> SeaArt::MakeSeaMesh(float size, int cells) {
    cells = std::max(1, cells);
    auto m = Mesh::Create("sea");
    float half = size * 0.5f;
    // Rows and columns bunch up near the centre and spread out towards the edge (where the
    // fog hides them): fine facets around the action, few triangles at the horizon. The
    // centre's facets are about 0.0044 of the sea's size (12 units of a 2600-unit sea) whatever
    // the count of cells; fewer cells only make the far grid coarser.
    const float linear = std::clamp(0.4f * static_cast<float>(cells) / 90.0f, 0.05f, 1.0f);
    auto along = [&](int i) {
        float t = static_cast<float>(i) / static_cast<float>(cells) * 2.0f - 1.0f;
        return half * (linear * t + (1.0f - linear) * t * t * t);
    };
    // Shared vertices: the shader shades each moving triangle flat on its own. A little
    // jitter and two tones keep the facets from looking like a chessboard.
    uint32_t seed = 12345u;
    auto rnd = [&]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            bool edge = i == 0 || j == 0 || i == cells || j == cells;
            float sx = edge ? 0.0f : along(i + 1) - along(i), sz = edge ? 0.0f : along(j + 1) - along(j);
            float jx = (rnd() - 0.5f) * sx * 0.5f, jz = (rnd() - 0.5f) * sz * 0.5f;
            Vector3 p(along(i) + jx, 0.0f, along(j) + jz);
            float r = rnd();
            Color c = Color::Lerp(ArtPalette::SeaDeep, ArtPalette::SeaShallow, 0.2f + 0.45f * r);
            if (r > 0.985f) c = Color::Lerp(c, ArtPalette::Foam, 0.3f);   // a fleck of foam here and there
            m->AddVertex(p, Vec::Up, c, {p.x / 24.0f, p.z / 24.0f});
        }
    auto idx = [&](int i, int j) { return static_cast<uint32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            m->AddTriangle(idx(i, j), idx(i, j + 1), idx(i + 1, j + 1));
            m->AddTriangle(idx(i, j), idx(i + 1, j + 1), idx(i + 1, j));
        }
    return m;
}

std::shared_ptr<Texture> SeaArt::MakeRippleTexture(int size) {
    auto t = Texture::Create(size, size, "sea ripples");
    t->wrap = Texture::Wrap::Repeat;
    t->mipmaps = true;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(size), v = static_cast<float>(y) / static_cast<float>(size);
            // Crossing sine bands, sharpened into thin bright streaks; periodic so it tiles.
            float a = std::sin((u * 3.0f + std::sin(v * 2.0f * Mathf::PI) * 0.15f) * 2.0f * Mathf::PI);
            float b = std::sin((v * 2.0f + u) * 2.0f * Mathf::PI);
            float streak = std::pow(std::max(0.0f, a * b), 6.0f);
            uint8_t c = static_cast<uint8_t>(std::lround(255.0f * (0.86f + 0.14f * (1.0f - streak))));
            uint8_t w = static_cast<uint8_t>(std::min(255.0f, 255.0f * (1.0f + streak * 0.25f)));
            t->SetPixel(x, y, streak > 0.3f ? w : c, streak > 0.3f ? w : c, streak > 0.3f ? w : c, 255);
        }
    t->MarkDirty();
    return t;
}

std::shared_ptr<Material> SeaArt::MakeSeaMaterial(bool ripples) {
    auto m = Material::Create(Color(1.0f, 1.0f, 1.0f, 1.0f), "sea");
    // The ripple texture costs about a third of a software-rendered frame, so the sea is
    // plain faceted swell unless asked for.
    if (ripples) m->texture = MakeRippleTexture();
    m->SetFloat("_VertexLit", 1.0f);       // lit per vertex: the sea fills most of the screen
    m->SetFloat("_WaveHeight", 0.6f);      // swell amplitude in world units
    m->SetFloat("_WaveLength", 18.0f);
    m->SetFloat("_WaveSpeed", 1.1f);
    m->SetFloat("_ScrollSpeedX", 0.012f);  // ripples drift slowly across the swell
    m->SetFloat("_ScrollSpeedY", 0.02f);
    return m;
}

GameObject* SeaArt::BuildSea(Transform* parent, float size, int cells) {
    GameObject* go = GameObject::Create("Sea", parent);
    auto mesh = MakeSeaMesh(size, cells);
    auto mat = MakeSeaMaterial();
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = mat;
    });
    return go;
}

Color SeaArt::SkyColor() { return ArtPalette::Sky; }
Color SeaArt::FogColor() { return ArtPalette::Horizon; }

void SeaArt::ApplySkyAndFog(float fogStart, float fogEnd) {
    auto& rs = RenderSettings::Get();
    rs.ambientLight = Color(0.52f, 0.5f, 0.55f, 1.0f);
    rs.fog = true;
    rs.fogColor = FogColor();
    rs.fogStart = fogStart;
    rs.fogEnd = fogEnd;
}

}  // namespace gw
