#pragma once
// SharkMegaladone: the megalodon, a damage receiver. Summoned, it shows up ahead of the
// player's ship and circles it; a ship that lies still near one spot long enough is
// charged and bitten (the bite shoves). Left alone it swims away after a minute; every
// hit keeps it another minute and makes it charge even a moving ship. It vanishes at
// once when the player parks ("parked") or teleports. Its strength is a kind drawn by
// weight each time it is switched on.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/combat/DamageReciever.h"

namespace gw {

class Animator;
class Material;
class MeshRenderer;
class SharkDamager;
class ShipParams;

struct SharkType {
    float prob = 1.0f;                     // weight of the draw
    std::shared_ptr<Material> material;    // the model's look, may be null (kept)
    float damage = 25.0f;                  // bite damage
    int32_t shipLevelIndex = 10;           // ship level: hit points, protection and its loot
    float scaleMultiplier = 1.0f;
    // Units from home the player must be for this kind to come: the stronger kinds keep to the
    // open sea, as the pirates grow stronger farther out. 0: anywhere.
    float minHomeDistance = 0.0f;
};

class SharkMegaladone : public DamageReciever {
public:
    // --- editor fields ---
    Ref<GameObject> player;                // the player's ship; none: the hub's
    Ref<Animator> animator;                // bool "Attack"
    Ref<GameObject> sharkModel;            // pitched during a charge
    Ref<MeshRenderer> sharkRenderer;       // takes the kind's material
    Ref<Faction> monsterFaction;
    Ref<SharkDamager> sharkDamager;
    std::vector<SharkType> sharkTypes;
    float targetRadius = 25.0f;            // circling points around the player
    float spawnRadius = 50.0f;             // it shows up this far ahead
    float flyHeight = 10.0f;               // height of its path above the player
    float swimSpeed = 20.0f;
    float man = 40.0f;                     // turning speed, degrees per second
    float playersSafeRadius = 25.0f;       // a ship that moves farther than this is not charged
    float attackTimeout = 15.0f;           // seconds the ship must stay put before a charge
    float idleLifeTime = 60.0f;            // seconds it stays without being hit
    Vector3 homePosition{0.0f};            // where the kinds' distances are measured from
    Action onAttackStart;
    Action onSwimmedAway;

    // --- state ---
    Vector3 target{0.0f};                  // relative to the player's position
    bool disableOnTargetReached = false;
    float angularSpeed = 0.0f;
    float attackTimer = -1.0f;             // seconds before a charge; negative while charging
    float attackAngle = 0.0f;              // pitch the model turns to
    const SharkType* sharkType = nullptr;  // the kind drawn
    Ref<ShipParams> shipParams;
    Vector3 storedPlayersPos{0.0f};
    float lifeTimer = -1.0f;               // seconds before it leaves; negative when not swimming
    bool isAgressive = false;

    void StartSwim();                      // summon it ahead of the ship
    void EndSwim();                        // make it leave
    void OnDamaged();                      // the bite landed: the charge ends
    bool isCharging() const { return attackTimer < 0.0f; }
    // Index of the kind for a draw r in [0, KindsWeight], among the kinds that come as far from
    // home as `homeDistance`; the first kind when none does.
    static int PickKind(const std::vector<SharkType>& kinds, float r, float homeDistance = 1e30f);
    static float KindsWeight(const std::vector<SharkType>& kinds, float homeDistance = 1e30f);

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GameObject* Player() const;
    void ChooseTarget();
    void Vanish();
    Routine LeaveAfter();
    EventToken customToken_ = 0, teleportToken_ = 0, hitToken_ = 0;
};

}  // namespace gw
