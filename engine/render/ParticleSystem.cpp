/*
 * Simulates particles on the CPU in one array whose order means nothing. Awake seeds the
 * generator, sorts the bursts and may call Play; Update then hands the frame's time to Simulate,
 * which first ages and moves the live particles and then emits for the same step, so newborns
 * start at age zero. Emission by rate, burst or Emit ends in Spawn, which drops whatever exceeds
 * maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"

namespace gw {
namespace {
struct ParticleSeeds {
    uint32_t next = 0x2545F491u;   // each new system takes the next seed
};
}  // namespace

void ParticleSystem::Awake() {
    auto& seeds = RunState<ParticleSeeds>();
    seeds.next = seeds.next * 1664525u + 1013904223u;
    // The xorshift in Rand01 could never leave zero, so the low bit is forced on.
    rng_ = seeds.next | 1u;
    settings.maxParticles = std::max(1, settings.maxParticles);
    particles_.reserve(static_cast<size_t>(settings.maxParticles));
    // Simulate walks the bursts with one cursor, so an early burst listed after a late one would
    // be held up by it.
    std::stable_sort(settings.bursts.begin(), settings.bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnEnable() { RenderRegistry::Get().particles.Add(this, registrySlot_); }
void ParticleSystem::OnDisable() { RenderRegistry::Get().particles.Remove(this, registrySlot_); }

void ParticleSystem::Update() {
    // A spent effect waiting for its destroy has nothing to move: skip the settings and the
    // clock (a battle keeps thousands of them about).
    if (!emitting_ && particles_.empty()) {
        // A system not yet played counts as spent too, so with destroyWhenDone it needs Play or
        // Emit before its first Update.
        if (settings.destroyWhenDone && !gameObject().isDestroying()) Destroy(&gameObject());
        return;
    }
    Simulate(settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (settings.destroyWhenDone && !isPlaying() && !gameObject().isDestroying()) Destroy(&gameObject());
}

float ParticleSystem::Rand01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    const ParticleSettings& s = settings;
    // A direction within the spread cone around the emission direction.
    Vector3 axis = Vec::Normalized(s.direction);
    if (axis == Vec::Zero) axis = Vec::Up;
    float cosMax = std::cos(glm::radians(std::clamp(s.spreadAngle, 0.0f, 180.0f)));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap: at
    // 180 degrees cosMax is -1 and cz runs from 1 down towards -1.
    float cz = 1.0f - Rand01() * (1.0f - cosMax);
    float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
    float phi = Rand01() * 2.0f * Mathf::PI;
    // A helper parallel to the axis gives a zero cross product that cannot be normalised, so a
    // near-vertical axis takes Right.
    Vector3 helper = std::fabs(axis.y) < 0.99f ? Vec::Up : Vec::Right;
    Vector3 u = glm::normalize(glm::cross(helper, axis));
    Vector3 v = glm::cross(axis, u);
    Vector3 dir = axis * cz + (u * std::cos(phi) + v * std::sin(phi)) * sz;
    Vector3 offset{0.0f};
    if (s.radius > 0.0f) {
        Vector3 r{Rand01() * 2 - 1, Rand01() * 2 - 1, Rand01() * 2 - 1};
        offset = Vec::ClampMagnitude(r, 1.0f) * s.radius;
    }
    Particle p;
    float speed = s.speed.x + (s.speed.y - s.speed.x) * Rand01();
    p.lifetime = std::max(0.001f, s.lifetime.x + (s.lifetime.y - s.lifetime.x) * Rand01());
    p.size = s.size.x + (s.size.y - s.size.x) * Rand01();
    if (s.space == ParticleSettings::Space::World) {
        const Transform& t = transform();
        Quaternion q = t.rotation();
        p.position = t.position() + q * offset;
        p.velocity = q * dir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    const ParticleSettings& s = settings;
    // Age and move the live particles; the dead are swapped out without shifting the rest.
    float fall = s.gravity * 9.81f * dt;
    // Clamped so that heavy drag stops a particle instead of reversing it: drag 4 with dt 0.5
    // gives -1, held at 0.
    float keep = std::max(0.0f, 1.0f - s.drag * dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            // i stays put, since a particle moved into this slot has not been aged yet.
            continue;
        }
        p.velocity.y -= fall;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) return;
    float duration = std::max(0.001f, s.duration);
    float t0 = time_;
    float t1 = time_ + dt;
    // Bursts whose time falls in this step; a looping system may wrap into a new cycle.
    while (true) {
        // Looping with duration 1, from 0.75 with dt 0.5: the first pass emits for 0.25 s up to
        // the cycle's end, t1 drops from 1.25 to 0.25, and the second pass emits for that.
        float end = std::min(t1, duration);
        while (nextBurst_ < s.bursts.size() && s.bursts[nextBurst_].time <= end) {
            Emit(s.bursts[nextBurst_].count);
            ++nextBurst_;
        }
        emitDebt_ += s.emissionRate * (end - t0);
        // Whole particles leave and the fraction waits: at rate 10, 0.25 s gives 2.5, so 2 now and
        // 0.5 carried, then 3 after the next 0.25 s.
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        if (t1 < duration) {
            time_ = t1;
            break;
        }
        if (!s.looping) {
            time_ = duration;
            emitting_ = false;
            break;
        }
        t1 -= duration;
        t0 = 0.0f;
        nextBurst_ = 0;
        // A step that ends exactly on the boundary stops here, leaving the new cycle's bursts at
        // time 0 to the next step.
        if (t1 <= 0.0f) {
            time_ = 0.0f;
            break;
        }
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (settings.space == ParticleSettings::Space::World) return p.position;
    return transform().TransformPoint(p.position);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // Stays below 1 for particles Simulate has kept, as it removes them once age reaches lifetime.
    float f = p.age / p.lifetime;
    return p.size * (settings.sizeOverLife.x + (settings.sizeOverLife.y - settings.sizeOverLife.x) * f);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(settings.colorStart, settings.colorEnd, p.age / p.lifetime);
}

}  // namespace gw
