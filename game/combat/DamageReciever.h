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
    // the centre through a grid rebuilt once per frame, so a fleet's zone checks grow with
    // the fleet rather than with its square. Allocation-free once the grid has grown.
    template <typename Inside>
    static bool AnyEnemyNear(const Faction* faction, const Vector3& centre, float radius, Inside&& inside) {
        bool found = false;
        VisitNear(centre, radius, [&](DamageReciever* r) {
            if (found || !FactionsRelations::IsEnemy(r->faction(), faction)) return;
            if (inside(r->transform().position())) found = true;
        });
        return found;
    }
    template <typename F>
    static void VisitNear(const Vector3& centre, float radius, F&& visit);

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

// The grid behind AnyEnemyNear: receivers bucketed by their cell on the water.
struct ReceiverGrid {
    static constexpr float kCell = 32.0f;          // world units per cell side
    static constexpr uint32_t kBuckets = 1024;     // hashed cells; collisions only cost extra tests
    std::vector<uint32_t> start;                   // kBuckets + 1 offsets into items
    std::vector<DamageReciever*> items;
    int64_t builtFrame = -1;
    bool dirty = true;                             // the registry changed since the build
    static uint32_t Bucket(int cx, int cz) {
        return (static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cz) * 19349663u) & (kBuckets - 1);
    }
    static int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }
    static ReceiverGrid& Current();                // the run's grid, rebuilt when stale
};

template <typename F>
void DamageReciever::VisitNear(const Vector3& centre, float radius, F&& visit) {
    ReceiverGrid& g = ReceiverGrid::Current();
    // A cell of margin: a receiver that moved since the build is still found.
    const float reach = radius + ReceiverGrid::kCell;
    const int x0 = ReceiverGrid::CellOf(centre.x - reach), x1 = ReceiverGrid::CellOf(centre.x + reach);
    const int z0 = ReceiverGrid::CellOf(centre.z - reach), z1 = ReceiverGrid::CellOf(centre.z + reach);
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > static_cast<int>(ReceiverGrid::kBuckets)) {
        for (DamageReciever* r : g.items) visit(r);   // a zone as wide as the sea: every bucket anyway
        return;
    }
    for (int cx = x0; cx <= x1; ++cx)
        for (int cz = z0; cz <= z1; ++cz) {
            const uint32_t b = ReceiverGrid::Bucket(cx, cz);
            for (uint32_t i = g.start[b]; i < g.start[b + 1]; ++i) visit(g.items[i]);
        }
}

}  // namespace gw
