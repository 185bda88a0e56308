#pragma once
// EffectsArt: the particle effects of battle (muzzle flash, cannon smoke, smoke trail,
// splash, explosion, damage smoke) as settings presets and as templates, and the
// cannon ball mesh.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"

namespace gw::EffectsArt {

ParticleSettings MuzzleFlash();    // a short additive burst along the emitter's forward
ParticleSettings CannonSmoke();    // a puff that drifts up after a shot
ParticleSettings SmokeTrail();     // a steady grey trail (world space) behind a moving object
ParticleSettings Splash();         // white water thrown up where a ball lands
ParticleSettings Explosion();      // fire and dark smoke in every direction
ParticleSettings DamageSmoke();    // dark smoke rising from a damaged ship
ParticleSettings Flames(Color c, float rate, float size);   // a steady fire rising from a burning ship
ParticleSettings FireTrail();      // glowing sparks and flame (world space) behind a fire ball
std::shared_ptr<Mesh> ChainShotMesh(float radius = 0.25f);    // two balls joined by a bar of chain, along x
std::shared_ptr<Mesh> CannonBallMesh(float radius = 0.25f, Color c = {0.18f, 0.18f, 0.2f, 1.0f});   // a small faceted ball, iron by default

// Templates "fx_muzzle_flash", "fx_cannon_smoke", "fx_splash", "fx_explosion" (one-shot:
// the object removes itself when done) and "fx_smoke_trail", "fx_damage_smoke"
// (looping), plus "cannon_ball_model".
void RegisterTemplates();

}  // namespace gw::EffectsArt
