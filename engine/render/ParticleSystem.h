#pragma once
// ParticleSystem: CPU particles drawn as camera-facing quads. It emits at a rate and in
// bursts over a cycle of `duration` seconds (repeated when looping); Stop ends emission
// and lets the live particles run out their lifetime. It simulates headless too, so
// game code may read particleCount and isPlaying in tests.
//
// Particles are kept in one array reserved to maxParticles when the system wakes, so a
// running system allocates nothing per frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Texture;

struct ParticleBurst {
    float time = 0.0f;    // seconds into the cycle
    int count = 10;       // particles at once
};

struct ParticleSettings {
    enum class Space { World, Local };
    float duration = 1.0f;                      // seconds of one emission cycle
    bool looping = true;                        // start a new cycle when one ends
    bool playOnAwake = true;
    Vector2 lifetime{1.0f, 1.0f};               // seconds, random in [x, y]
    Vector2 speed{1.0f, 2.0f};                  // units per second, random in [x, y]
    Vector2 size{0.5f, 0.5f};                   // world units at birth, random in [x, y]
    Vector2 sizeOverLife{1.0f, 1.0f};           // size multiplier at birth and at death
    Color colorStart = Color::White();          // colour at birth ...
    Color colorEnd{1.0f, 1.0f, 1.0f, 0.0f};     // ... blended to this at death
    float gravity = 0.0f;                       // times 9.81 units/s^2 downwards
    float drag = 0.0f;                          // share of velocity lost per second
    float emissionRate = 10.0f;                 // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    Vector3 direction{0.0f, 1.0f, 0.0f};        // local emission direction
    float spreadAngle = 25.0f;                  // degrees around the direction (180 = every way)
    float radius = 0.0f;                        // birth points lie within this sphere
    Space space = Space::World;                 // World: particles stay where emitted as the object moves
    bool useUnscaledTime = false;               // run in real time (through the pause)
    int maxParticles = 256;
    bool additive = false;                      // add light (flashes) instead of covering
    std::shared_ptr<Texture> texture;           // null draws soft round dots
    bool destroyWhenDone = false;               // destroy the object once it stopped and is empty (one-shot effects)
};

struct Particle {
    Vector3 position{0.0f};   // world or local per the system's space
    Vector3 velocity{0.0f};
    float age = 0.0f;         // seconds lived
    float lifetime = 1.0f;    // seconds it lives
    float size = 1.0f;        // size at birth
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;

    // --- control ---
    void Play();                            // start a new cycle (keeps live particles)
    void Stop();                            // stop emitting; live particles run out
    void Clear();                           // remove every live particle
    void Emit(int count);                   // emit now, whether playing or not
    void Simulate(float dt);                // advance by dt seconds (Update does this each frame)

    // --- state ---
    bool isPlaying() const { return emitting_ || !particles_.empty(); }   // emitting or particles alive
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float cycleTime() const { return time_; }                          // seconds into the current cycle
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& p) const;                    // where a particle is in the world
    float SizeOf(const Particle& p) const;                             // its size now
    Color ColorOf(const Particle& p) const;                            // its colour now

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <typename T>
    friend struct LiveList;
    int registrySlot_ = -1;     // place in RenderRegistry's particle systems
    void Spawn();
    float Rand01();
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;     // fraction of a particle owed by the rate
    size_t nextBurst_ = 0;
    bool emitting_ = false;
    uint32_t rng_ = 0x9E3779B9u;  // own generator: effects never shift the game's random sequence
};

}  // namespace gw
