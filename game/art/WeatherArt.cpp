/*
 * Builds the weather's textures, meshes, materials and emitter settings in code. The cloud texture
 * sums three layers of wrapping noise into its alpha, and both the mist and the cloud bank
 * materials use it. The two meshes supply the uvs that repeat this texture and the vertex alphas
 * that fade out their edges. The functions keep no state of their own between calls and can be
 * called in any order.
 */
#include "game/art/WeatherArt.h"

#include <cmath>
#include <vector>

namespace gw {
namespace {

// Periodic value noise: a lattice of random values that wraps every `period` cells, so
// the texture tiles without a seam.
struct TileNoise {
    int period;
    std::vector<float> v;
    // A seed of 0 is replaced by 1, so both give the same lattice.
    TileNoise(int p, uint32_t seed) : period(p), v(static_cast<size_t>(p * p)) {
        uint32_t s = seed ? seed : 1;
        for (float& x : v) {
            // The unsigned arithmetic wraps modulo 2^32 by design, so a seed gives the same
            // lattice on every platform.
            s = s * 1664525u + 1013904223u;
            // Drops the low eight bits, the least random ones in this kind of generator. The
            // remaining 24 fit a float exactly, so the result stays below 1.
            x = static_cast<float>(s >> 8) / 16777216.0f;
        }
    }
    float At(int x, int y) const {
        // The second modulo handles negative indices: with period 4, x = -1 gives (-1 + 4) % 4 =
        // 3.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
        return v[static_cast<size_t>(y * period + x)];
    }
    float Sample(float u, float w) const {   // u, w in lattice cells
        int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(w));
        float fx = u - static_cast<float>(x0), fy = w - static_cast<float>(y0);
        // Eases the fraction so the slope is zero at the lattice points; plain linear blending
        // would show the cell edges as creases.
        fx = fx * fx * (3.0f - 2.0f * fx);
        fy = fy * fy * (3.0f - 2.0f * fy);
        float a = At(x0, y0) + (At(x0 + 1, y0) - At(x0, y0)) * fx;
        float b = At(x0, y0 + 1) + (At(x0 + 1, y0 + 1) - At(x0, y0 + 1)) * fx;
        return a + (b - a) * fy;
    }
};

}  // namespace

std::shared_ptr<Texture> WeatherArt::MakeCloudTexture(int size, uint32_t seed) {
    // Painted when the clouds are first drawn.
    auto t = Texture::CreateLazy(size, size, "clouds", [size, seed](Texture& tex) {
        // Each layer has its own seed so that their patterns differ: the default 7 gives 7, 22 and
        // 54.
        TileNoise n4(4, seed), n8(8, seed * 3 + 1), n16(16, seed * 7 + 5);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The last pixel stops one step short of 1, because 1 is the first pixel of the
                // next repeat.
                float u = static_cast<float>(x) / static_cast<float>(size), w = static_cast<float>(y) / static_cast<float>(size);
                // Each scale must equal its lattice's period, so that u = 1 meets the values of u
                // = 0. The weights add up to 1, which keeps f within 0..1.
                float f = 0.55f * n4.Sample(u * 4, w * 4) + 0.3f * n8.Sample(u * 8, w * 8) + 0.15f * n16.Sample(u * 16, w * 16);
                // Stretches f from 0.28..0.78 to the full range. The next line adds a floor of
                // 0.4, so the gaps keep an alpha of 102 and the thickest parts reach 255.
                float a = Mathf::SmoothStep(0.0f, 1.0f, Mathf::Clamp01((f - 0.28f) / 0.5f));
                tex.SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(std::lround(255.0f * (0.4f + 0.6f * a))));
            }
    });
    // The meshes' uvs run past 1 (the cloud bank's reach 6), so the texture has to repeat.
    t->wrap = Texture::Wrap::Repeat;
    t->mipmaps = false;   // soft and low in detail: plain linear filtering is enough, and cheaper
    return t;
}

std::shared_ptr<Mesh> WeatherArt::MakeMistMesh(float radius, int layers, float spacing) {
    auto m = Mesh::Create("mist");
    const int rings = 6, sectors = 32;
    for (int l = 0; l < layers; ++l) {
        float y = spacing * static_cast<float>(l);
        // The layers get 1, 0.75, 0.5 and 0.25; a fifth would be fully clear and a sixth negative.
        float layerAlpha = 1.0f - 0.25f * static_cast<float>(l);   // thinner higher up
        uint32_t centre = m->AddVertex(Vector3(0, y, 0), Vec::Up, Color(1, 1, 1, layerAlpha), {0, 0});
        uint32_t first = 0;
        for (int r = 1; r <= rings; ++r) {
            float rr = radius * static_cast<float>(r) / static_cast<float>(rings);
            float fade = 1.0f - Mathf::SmoothStep(0.0f, 1.0f, static_cast<float>(r) / static_cast<float>(rings));
            // Remembers where this layer's rings begin. The ring lambda computes indices from
            // here, so the rings must be added in order with no other vertices in between.
            if (r == 1) first = static_cast<uint32_t>(m->vertexCount());
            for (int s = 0; s < sectors; ++s) {
                float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(sectors);
                Vector3 p(std::sin(a) * rr, y, std::cos(a) * rr);
                // Taking the uvs from the position keeps the texture's scale even across the disc:
                // at radius 420 the rim is 420 / 140 = 3 repeats from the centre.
                m->AddVertex(p, Vec::Up, Color(1, 1, 1, layerAlpha * fade), {p.x / kMistTile, p.z / kMistTile});
            }
        }
        // The modulo closes the ring: after sector 31 comes 32 % 32 = 0. No doubled seam vertex is
        // needed, since the uvs depend on position alone.
        auto ring = [&](int r, int s) { return first + static_cast<uint32_t>((r - 1) * sectors + (s % sectors)); };
        for (int s = 0; s < sectors; ++s) m->AddTriangle(centre, ring(1, s), ring(1, s + 1));
        for (int r = 1; r < rings; ++r)
            for (int s = 0; s < sectors; ++s) {
                m->AddTriangle(ring(r, s), ring(r + 1, s), ring(r + 1, s + 1));
                m->AddTriangle(ring(r, s), ring(r + 1, s + 1), ring(r, s + 1));
            }
    }
    return m;
}

std::shared_ptr<Material> WeatherArt::MakeMistMaterial() {
    auto m = Material::Create(Color(1, 1, 1, 0), "mist");
    m->texture = MakeCloudTexture();
    m->unlit = true;
    m->transparent = true;
    m->fog = false;
    return m;
}

std::shared_ptr<Texture> WeatherArt::MakeRainStreakTexture() {
    const int w = 16, h = 64;
    auto t = Texture::Create(w, h, "rain streak");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The centre lies between pixels 7 and 8, which get 1 - 0.5 / 1.6 = 0.6875. Pixels 6
            // and 9 get 0.0625, and those farther out go negative, hence the clamp below.
            float across = 1.0f - std::abs(static_cast<float>(x) - 7.5f) / 1.6f;   // about two pixels wide
            float along = std::sin(Mathf::PI * static_cast<float>(y) / static_cast<float>(h - 1));
            float a = Mathf::Clamp01(across) * along;
            t->SetPixel(x, y, 235, 242, 255, static_cast<uint8_t>(std::lround(255.0f * a)));
        }
    t->MarkDirty();
    return t;
}

ParticleSettings WeatherArt::Rain() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.playOnAwake = false;
    // At a mean life of 0.8 s about 1200 drops are alive, and at most 0.9 * 1500 = 1350, below
    // maxParticles. Raise the cap along with the rate or lifetime.
    s.emissionRate = 1500.0f;
    s.lifetime = {0.7f, 0.9f};
    s.speed = {38.0f, 46.0f};
    s.size = {1.4f, 2.0f};
    s.colorStart = Color(0.82f, 0.88f, 0.95f, 0.55f);
    s.colorEnd = Color(0.82f, 0.88f, 0.95f, 0.35f);
    s.direction = -Vec::Up;
    s.spreadAngle = 4.0f;
    s.radius = 40.0f;
    s.space = ParticleSettings::Space::World;
    s.maxParticles = 1500;
    s.texture = MakeRainStreakTexture();
    return s;
}

ParticleSettings WeatherArt::Snow() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.playOnAwake = false;
    // With a mean life of 6 s this keeps about 380 * 6 = 2280 flakes in the air, so the cap must
    // be far higher than the rate.
    s.emissionRate = 380.0f;
    s.lifetime = {5.0f, 7.0f};
    s.speed = {3.0f, 5.0f};
    s.size = {0.35f, 0.65f};
    s.colorStart = Color(1.0f, 1.0f, 1.0f, 0.95f);
    s.colorEnd = Color(1.0f, 1.0f, 1.0f, 0.6f);
    s.direction = -Vec::Up;
    s.spreadAngle = 25.0f;
    s.radius = 45.0f;
    s.space = ParticleSettings::Space::World;
    s.maxParticles = 2600;
    return s;
}

std::shared_ptr<Mesh> WeatherArt::MakeCloudLayerMesh(float radius) {
    // A band of cloud standing round the camera at the horizon, where a camera that looks
    // down on the sea still sees the sky: thin at its foot and its top, thickest between.
    auto m = Mesh::Create("cloud bank");
    const int sectors = 40, rows = 4;
    const float bottom = 10.0f, top = 170.0f;
    for (int j = 0; j <= rows; ++j) {
        float v = static_cast<float>(j) / rows;
        // Alpha is 0 on the first and last rows, so the band shows no hard edge.
        float alpha = Mathf::SmoothStep(0.0f, 0.35f, v) * (1.0f - Mathf::SmoothStep(0.55f, 1.0f, v));
        // Runs to sectors inclusive: the last column repeats the first one's positions but has u =
        // 6 instead of 0. Sharing one column would squeeze the whole texture backwards into the
        // last sector.
        for (int k = 0; k <= sectors; ++k) {
            float a = 2.0f * Mathf::PI * static_cast<float>(k) / sectors;
            Vector3 p(std::sin(a) * radius, bottom + (top - bottom) * v, std::cos(a) * radius);
            m->AddVertex(p, -Vec::Forward, Color(1, 1, 1, alpha), {6.0f * static_cast<float>(k) / sectors, v * 0.8f});
        }
    }
    auto at = [&](int j, int k) { return static_cast<uint32_t>(j * (sectors + 1) + k); };
    for (int j = 0; j < rows; ++j)
        for (int k = 0; k < sectors; ++k) {
            m->AddTriangle(at(j, k), at(j + 1, k), at(j + 1, k + 1));
            m->AddTriangle(at(j, k), at(j + 1, k + 1), at(j, k + 1));
        }
    return m;
}

std::shared_ptr<Material> WeatherArt::MakeCloudLayerMaterial() {
    auto m = Material::Create(Color(1, 1, 1, 0.85f), "clouds");
    m->texture = MakeCloudTexture(128, 19);
    m->unlit = true;
    m->transparent = true;
    m->fog = false;
    return m;
}

}  // namespace gw
