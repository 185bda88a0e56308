#pragma once
// DamageReciever: the hit points of anything that can be shot and sunk (ships, towers,
// monsters), the protection formula, a short invulnerability, the events on every change
// and at death, a measured velocity for the gunners' aim, and the registry of enabled
// receivers through which enemies are listed and the nearest one is found.
//
// Registry: a flat vector of raw pointers in RunState, in enabling order. A receiver
// leaves it in OnDisable, which always runs before it is destroyed, so the pointers never
// dangle. Walking it allocates nothing; FindEnemies is a lazy filtered view over it.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/ai/Faction.h"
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
    void SetHPPercents(int percent);                                // set to percent of the maximum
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

}  // namespace gw
