#pragma once
// DamageReciever: the hit points of anything that can be shot and sunk (ships, towers,
// monsters), the protection formula, a short invulnerability, the events on every change
// and at death, a measured velocity for the gunners' aim, and the registry of enabled
// receivers through which enemies are listed and the nearest one is found.
//
// Registry: a flat vector of raw pointers in RunState, in enabling order. A receiver
// leaves it in OnDisable, which always runs before it is destroyed, so the pointers never
// dangle. Walking it allocates nothing; FindEnemies is a lazy filtered view over it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/ai/Faction.h"
#include "game/ai/FactionsRelations.h"
#include "game/combat/IHPListener.h"

namespace gw {

class Ship;

class DamageReciever : public Component {
public:
    // --- authored fields ---
    float defaultHP = 100.0f;          // maximum without ShipParams
    int32_t spawnType = 0;             // 1 island tower, 0 ship (counted by the defence spawner)
    float invulnerabilityTime = -1.0f; // seconds of real time; hits do no damage while above 0

    // --- editor-bound reactions ---
    Event<float> onHPModified;         // relative hit points 0..1 after every change
    Action onDeath;                    // once, when the hit points reach 0
    Action onDamageRecieved;           // after a hit that leaves the receiver alive

    // --- code events ---
    Event<> onDamageRecievedEvent;                 // after a hit that leaves the receiver alive
    Event<DamageReciever*> onDestroyed;            // at death, with this receiver

    // --- state ---
    float hp = 0.0f;                               // current hit points
    std::function<float()> GetMaxHP;               // maximum, evaluated at each use
    std::function<float()> GetProtection;          // protection P, evaluated at each use
    Vector3 oldPos{0.0f};                          // position at the previous measurement

    const Vector3& speed() const { return speed_; }                 // measured velocity, units per second
    Faction* faction() const { return faction_.get(); }             // may be null: nobody's enemy
    void SetFaction(Faction* f) { faction_ = f; }

    // --- operations ---
    void RecieveDamage(float damage, bool precalculated = false);   // a hit; protection unless precalculated
    float CalcHPMod(float damage) const;                            // damage after protection: d^2 / (P + d)
    void AddHPRelative(float fraction);                             // heal by a fraction of the maximum (no death check)
    void SetHPPercents(int percent);                                // set to percent of the maximum, held in 0..100
    float GetHPRelative() const;                                    // hp / maximum
    void SetInvulnerability(float seconds) { invulnerabilityTime = seconds; }
    bool IsAlive() const { return hp > 0.0f; }

    void UpdateHPListeners(float relative);                         // forward to every listener
    void HPListenersSetRealTime(bool realTime);
    void HideHPListeners();
    void ShowHPListeners();
    void SetHPListeners(std::vector<Component*> listeners);         // the IHPListener components of a model
    void CollectHPListeners(GameObject& model);                     // every IHPListener under model

    virtual float FnDefaultProtection() { return 0.0f; }            // protection without ShipParams

    // --- the registry ---
    static const std::vector<DamageReciever*>& All();               // every enabled receiver, in enabling order

    // The enabled receivers hostile to a faction, walked lazily in registry order.
    class EnemyRange {
    public:
        class iterator {
        public:
            iterator(const std::vector<DamageReciever*>* list, size_t i, const Faction* f) : list_(list), i_(i), f_(f) {
                Skip();
            }
            DamageReciever* operator*() const { return (*list_)[i_]; }
            iterator& operator++() {
                ++i_;
                Skip();
                return *this;
            }
            bool operator!=(const iterator& o) const { return i_ != o.i_; }

        private:
            void Skip();
            const std::vector<DamageReciever*>* list_;
            size_t i_;
            const Faction* f_;
        };
        EnemyRange(const std::vector<DamageReciever*>* list, const Faction* f) : list_(list), f_(f) {}
        iterator begin() const { return iterator(list_, 0, f_); }
        iterator end() const { return iterator(list_, SIZE_MAX, f_); }

    private:
        const std::vector<DamageReciever*>* list_;
        const Faction* f_;
    };
    static EnemyRange FindEnemies(const Faction* faction);
    static DamageReciever* FindNearestEnemy(const Vector3& position, const Faction* faction);   // may be null

    // Whether any enabled receiver hostile to `faction` stands within `radius` (x and z) of
    // `centre` and passes `inside` (called with its position). Walks only the receivers near
    // the centre through the frame's grid (ReceiverGrid), so a fleet's zone checks grow with
    // the fleet rather than with its square. Allocation-free once the grid has grown.
    template <typename Inside>
    static bool AnyEnemyNear(const Faction* faction, const Vector3& centre, float radius, Inside&& inside);

    // --- steps ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;   // the projectile rule

private:
    void Notify(float relative);
    struct Listener {
        Ref<Component> owner;
        IHPListener* listener;
    };
    std::vector<Listener> hpListeners_;
    Ref<Faction> faction_;
    Vector3 speed_{0.0f};
    Ref<Ship> ship_;
    EventToken shipChangedToken_ = 0;
};

// The broad phase of the receivers, shared by the gunners' zone checks and the captains'
// nearest-enemy search: every enabled receiver bucketed by its cell on the water, with its
// position and side as they were when the grid was built (once per frame, at the first
// question, and again when the registry changes). Answers use those positions, so every
// question in a frame sees the same world; a receiver moves far less than a cell a frame.
struct ReceiverGrid {
    static constexpr float kCell = 32.0f;          // world units per cell side
    // Hashed cells; a collision only costs extra tests. At least twice as many buckets as
    // receivers, so a big battle's crowd does not pile into a table sized for a small one.
    static constexpr uint32_t kMinBuckets = 1024;
    uint32_t bucketMask = kMinBuckets - 1;
    struct Item {
        float x, y, z;                             // position at the build
        int side;                                  // FactionsRelations::SideOf the receiver's faction
        uint32_t order;                            // position in the registry (enabling order)
        DamageReciever* receiver;
    };
    std::vector<uint32_t> start;                   // bucket count + 1 offsets into items
    std::vector<Item> items;
    int64_t builtFrame = -1;
    bool dirty = true;                             // the registry changed since the build
    std::vector<Item> scratch_;                    // the build's unsorted items, kept for its capacity
    uint32_t Bucket(int cx, int cz) const {
        return (static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cz) * 19349663u) & bucketMask;
    }
    static int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }
    static ReceiverGrid& Current();                // the run's grid, rebuilt when stale

    // Calls visit(item) for every item in the cells that overlap the square of half-side
    // `radius` around (x, z); an item may come twice when two cells share a bucket.
    template <typename F>
    void VisitSquare(float x, float z, float radius, F&& visit) const {
        const int x0 = CellOf(x - radius), x1 = CellOf(x + radius);
        const int z0 = CellOf(z - radius), z1 = CellOf(z + radius);
        if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > static_cast<int64_t>(bucketMask) + 1) {
            for (const Item& it : items) visit(it);   // a square as wide as the sea: every bucket anyway
            return;
        }
        for (int cx = x0; cx <= x1; ++cx)
            for (int cz = z0; cz <= z1; ++cz) {
                const uint32_t b = Bucket(cx, cz);
                for (uint32_t i = start[b]; i < start[b + 1]; ++i) visit(items[i]);
            }
    }
};

template <typename Inside>
bool DamageReciever::AnyEnemyNear(const Faction* faction, const Vector3& centre, float radius, Inside&& inside) {
    const int side = FactionsRelations::SideOf(faction);
    if (side < 0) return false;
    const ReceiverGrid& g = ReceiverGrid::Current();
    const float r2 = radius * radius;
    bool found = false;
    g.VisitSquare(centre.x, centre.z, radius, [&](const ReceiverGrid::Item& it) {
        if (found || it.side < 0 || it.side == side) return;
        const float dx = it.x - centre.x, dz = it.z - centre.z;
        if (dx * dx + dz * dz > r2) return;
        if (inside(Vector3(it.x, it.y, it.z))) found = true;
    });
    return found;
}

}  // namespace gw
