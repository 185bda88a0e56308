/*
 * Builds the particle presets of battle and the projectile meshes, and puts some of them in the
 * template registry. Each preset function fills a fresh ParticleSettings and returns it by value,
 * so a caller may change its copy without touching other effects. One-shot effects use bursts with
 * an emissionRate of 0, while trails, smoke and fire use a steady rate. RegisterTemplates takes
 * presets as function pointers and calls them only when a template builds an object.
 */
#include "game/art/EffectsArt.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"

namespace gw {

// All 14 particles leave at time 0 and live at most 0.18 s, so the flash is over inside the 0.2 s
// duration. They swell to 2.2 times their size while alpha falls to 0, so they fade instead of
// popping out.
ParticleSettings EffectsArt::MuzzleFlash() {
    ParticleSettings s;
    s.duration = 0.2f;
    s.looping = false;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 14}};
    s.lifetime = {0.08f, 0.18f};
    s.speed = {4.0f, 9.0f};
    s.size = {0.5f, 1.0f};
    s.sizeOverLife = {1.0f, 2.2f};
    s.colorStart = {1.0f, 0.9f, 0.45f, 1.0f};
    s.colorEnd = {1.0f, 0.35f, 0.05f, 0.0f};
    s.direction = Vec::Forward;
    s.spreadAngle = 14.0f;
    s.additive = true;
    s.maxParticles = 32;
    return s;
}

ParticleSettings EffectsArt::CannonSmoke() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.looping = false;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 10}};
    s.lifetime = {1.0f, 1.8f};
    s.speed = {1.0f, 3.0f};
    s.size = {0.8f, 1.4f};
    s.sizeOverLife = {1.0f, 3.0f};
    s.colorStart = {0.92f, 0.9f, 0.86f, 0.8f};
    s.colorEnd = {0.8f, 0.8f, 0.8f, 0.0f};
    s.direction = Vec::Forward;
    s.spreadAngle = 35.0f;
    // Negative gravity lifts the puff a little while the drag eats its starting speed, so it hangs
    // and spreads.
    s.gravity = -0.05f;
    s.drag = 1.5f;
    s.maxParticles = 24;
    return s;
}

ParticleSettings EffectsArt::SmokeTrail() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.emissionRate = 30.0f;
    s.lifetime = {0.6f, 1.0f};
    s.speed = {0.1f, 0.4f};
    s.size = {0.35f, 0.55f};
    s.sizeOverLife = {0.6f, 2.2f};
    s.colorStart = {0.55f, 0.53f, 0.5f, 0.75f};
    s.colorEnd = {0.75f, 0.75f, 0.75f, 0.0f};
    s.spreadAngle = 180.0f;
    // World space leaves each particle where it was born; in the emitter's own space the trail
    // would travel with the object instead of stretching out behind it.
    s.space = ParticleSettings::Space::World;
    s.maxParticles = 64;
    return s;
}

ParticleSettings EffectsArt::Splash() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.looping = false;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 28}};
    s.lifetime = {0.6f, 1.1f};
    s.speed = {3.0f, 7.5f};
    s.size = {0.35f, 0.7f};
    s.sizeOverLife = {1.0f, 0.5f};
    s.colorStart = {0.95f, 0.98f, 1.0f, 0.95f};
    s.colorEnd = {0.75f, 0.88f, 0.95f, 0.0f};
    s.direction = Vec::Up;
    s.spreadAngle = 22.0f;
    s.radius = 0.4f;
    s.gravity = 1.0f;
    s.maxParticles = 40;
    return s;
}

// The second burst follows 0.06 s after the first; together they make 24 + 12 = 36 particles,
// under the cap of 48. Raise maxParticles along with the bursts.
ParticleSettings EffectsArt::Explosion() {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.emissionRate = 0.0f;
    // Sized for ships a few units long and short, so a fight of many hits stays readable.
    s.bursts = {{0.0f, 24}, {0.06f, 12}};
    s.lifetime = {0.35f, 0.9f};
    s.speed = {2.0f, 6.0f};
    s.size = {0.5f, 1.1f};
    s.sizeOverLife = {1.0f, 2.0f};
    s.colorStart = {1.0f, 0.75f, 0.25f, 1.0f};
    s.colorEnd = {0.25f, 0.2f, 0.18f, 0.0f};
    s.spreadAngle = 180.0f;
    s.radius = 0.6f;
    s.drag = 2.0f;
    s.gravity = -0.1f;
    s.maxParticles = 48;
    return s;
}

// A particle rises between 3.5 x 1.0 = 3.5 and 5.0 x 1.6 = 8 units in its life. At most about 10 x
// 1.6 = 16 are alive at once, half the cap.
ParticleSettings EffectsArt::DamageSmoke() {
    // Thin smoke that climbs fast and is gone before it can hide the ship it rises from.
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.emissionRate = 10.0f;
    s.lifetime = {1.0f, 1.6f};
    s.speed = {3.5f, 5.0f};
    s.size = {0.5f, 0.8f};
    s.sizeOverLife = {1.0f, 2.6f};
    s.colorStart = {0.4f, 0.38f, 0.36f, 0.45f};
    s.colorEnd = {0.65f, 0.65f, 0.65f, 0.0f};
    s.direction = Vec::Up;
    s.spreadAngle = 10.0f;
    s.maxParticles = 32;
    return s;
}

// Size varies from 70% of the given size up to the whole of it. The cap of 48 holds rates up to
// about 53 a second (48 / 0.9 s); a higher rate can run into it.
ParticleSettings EffectsArt::Flames(Color c, float rate, float size) {
    // Tongues of flame that glow (additive), shrink as they climb and die within a second.
    ParticleSettings s;
    s.looping = true;
    s.emissionRate = rate;
    s.lifetime = {0.5f, 0.9f};
    s.speed = {2.0f, 3.2f};
    s.size = {size * 0.7f, size};
    s.sizeOverLife = {1.0f, 0.35f};
    s.colorStart = c;
    s.colorEnd = c.WithAlpha(0.0f);
    s.direction = {0, 1, 0};
    s.spreadAngle = 12.0f;
    s.additive = true;
    s.maxParticles = 48;
    return s;
}

// Starts from SmokeTrail and so keeps its looping, world space, speed, full spread and cap of 64;
// a change there reaches this effect too.
ParticleSettings EffectsArt::FireTrail() {
    ParticleSettings s = SmokeTrail();
    s.emissionRate = 45.0f;
    s.lifetime = {0.25f, 0.5f};
    s.size = {0.3f, 0.5f};
    s.sizeOverLife = {1.0f, 0.3f};
    s.colorStart = {1.0f, 0.75f, 0.25f, 0.95f};
    s.colorEnd = {0.9f, 0.25f, 0.05f, 0.0f};
    s.additive = true;
    return s;
}

// With radius 0.25 the ball centres lie at x = -0.75 and 0.75, so the whole shot is 2 units long.
// The bar runs from centre to centre, which buries its ends in the balls and leaves no gap.
std::shared_ptr<Mesh> EffectsArt::ChainShotMesh(float radius) {
    auto m = Mesh::Create("chain shot");
    const float half = radius * 3.0f;
    ArtShapes::Ball(*m, Vector3(-half, 0, 0), radius, ArtPalette::Iron, 3, 6);
    ArtShapes::Ball(*m, Vector3(half, 0, 0), radius, ArtPalette::Iron, 3, 6);
    ArtShapes::Spar(*m, Vector3(-half, 0, 0), Vector3(half, 0, 0), radius * 0.3f, 4, ArtPalette::Shade(ArtPalette::Iron, 1.8f));
    return m;
}

std::shared_ptr<Mesh> EffectsArt::CannonBallMesh(float radius, Color c) {
    auto m = Mesh::Create("cannon ball");
    ArtShapes::Ball(*m, Vec::Zero, radius, c, 3, 6);
    return m;
}

void EffectsArt::RegisterTemplates() {
    auto fx = [](const char* name, ParticleSettings (*preset)(), bool oneShot) {
        Templates::Register(name, [preset, oneShot](GameObject& root) {
            root.AddComponent<ParticleSystem>([&](ParticleSystem& p) {
                p.settings = preset();
                // This must come after the preset is assigned, since that assignment replaces the
                // whole settings object and would wipe the flag.
                p.settings.destroyWhenDone = oneShot;
            });
        });
    };
    fx("fx_muzzle_flash", &MuzzleFlash, true);
    fx("fx_cannon_smoke", &CannonSmoke, true);
    fx("fx_splash", &Splash, true);
    fx("fx_explosion", &Explosion, true);
    fx("fx_smoke_trail", &SmokeTrail, false);
    fx("fx_damage_smoke", &DamageSmoke, false);
    auto ball = CannonBallMesh();   // one mesh shared by every ball, uploaded once
    // The builder holds its own shared pointer to the mesh, which keeps the mesh alive as long as
    // the template is registered.
    Templates::Register("cannon_ball_model", [ball](GameObject& root) {
        auto mesh = ball;
        root.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = mesh;
            r.material = Material::Create(Color::White(), "cannon ball");
        });
    });
}

}  // namespace gw
