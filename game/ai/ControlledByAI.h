#pragma once
// ControlledByAI: the helm of every computer-driven ship. A small state machine (idle at
// its post, attacking, returning to the post) picks what to do with the nearest enemy and
// writes a steering command into its own ControlsInfo, which ShipMovement then executes
// exactly as it executes the player's stick. It never fires: the cannon groups fire by
// themselves once the ship is in position.
//
// Enemy search: the nearest hostile receiver is looked up in the receiver registry. With
// up to kSearchEveryFrameLimit (40, the fleet of a busy sea) receivers every ship searches
// every frame; above that each ship refreshes its enemy on its own staggered frame (1 in
// ceil(n / limit)) and keeps the remembered one between, re-searching at once when it dies. So the cost per frame stays
// linear in the number of ships instead of quadratic. Distances are always measured
// afresh; only the choice of which enemy is nearest can lag by a few frames.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ship/ControlsInfo.h"

namespace gw {

class DamageReciever;
class Faction;
class Ship;
class ShipFire;
class ShipMovement;

class ControlledByAI : public Component {
public:
    enum ShipState : int32_t {
        STATE_NONE = -1,
        STATE_IDLE = 0,
        STATE_AGRESSIVE = 1,
        STATE_BACK_TO_RESPAWN = 2,
    };

    // --- editor fields ---
    float targetNormalOffset = 30.0f;     // below this distance the broadside manoeuvre replaces pursuit
    ShipState shipState = STATE_IDLE;     // entered two frames after creation
    float agroRadius = 30.0f;             // an idle ship notices enemies closer than this
    uint32_t islandsLayerMask = 0;        // island colliders, for the avoidance ray
    float _angleM = 1.0f;                 // steering angle = _angleO + _angleM × atan2(dz, dx) degrees
    float _angleO = 0.0f;                 // 1 and -90 agree with the engine's yaw
    float radiusWayback = 5.0f;           // × agroRadius²: a returning ship turns on closer enemies
    float radiusAgressive = 20.0f;        // × agroRadius²: a chase goes on up to this

    static constexpr float agressiveNoDamageTimeout = 30.0f;   // seconds a chase lasts after a hit or shot
    static constexpr float kFreshChase = 60.0f;                // seconds of a chase nobody fed
    static constexpr float kIgnoreOnWayHome = 60.0f;           // seconds an ordered-home ship ignores enemies
    static constexpr size_t kSearchEveryFrameLimit = 40;

    // --- state ---
    Vector3 spawnPosition{0.0f};          // the post, recorded at creation
    Ref<ShipMovement> shipMovement;
    Ref<DamageReciever> damageReciever;
    Ref<ShipFire> shipFire;               // may be null
    ControlsInfo controlsInfo;
    ShipState currentState = STATE_NONE;
    float incomingDamageTimer = -1.0f;    // scene-clock end of the chase; negative: not started
    float ignoreEnemiesAtTravelToSpawn = -1.0f;   // scene-clock end of the way-home ignore window

    Faction* GetFaction() const;          // the faction of the ship record, may be null
    bool HasStateFunction() const { return fnState_ != nullptr; }

    // --- operations (open to derived controllers) ---
    virtual void ShipToSpawnPosition();   // ordered home; only acts while attacking
    void SwitchState(ShipState state, bool showSails);
    void CallState(DamageReciever* enemy);   // the current state's function
    void CalculateControlsInfo(const Vector3& target);
    void ModifyTargetInsideIslandZone(Vector3& target) const;
    void AttackTarget(DamageReciever& enemy);
    virtual void FnIdle(DamageReciever* enemy);
    virtual void FnBackToRespawn(DamageReciever* enemy);
    virtual void FnAgressive(DamageReciever* enemy);
    virtual void OnDamageRecieved();
    virtual void OnFired();
    void ApplyShipControls();
    float SteeringAngle(const Vector3& d) const;   // the steering angle of a world direction

    // The nearest enemy, staggered above kSearchEveryFrameLimit receivers (see above).
    DamageReciever* FindEnemy();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void FindParts();                     // the post and the ship's parts, as at creation (derived creation steps)
    Ship* ship() const { return ship_.get(); }   // may be null

private:
    Routine EnterFirstState();
    using StateFn = void (ControlledByAI::*)(DamageReciever*);
    StateFn fnState_ = nullptr;
    Ref<Ship> ship_;
    Ref<DamageReciever> enemy_;          // remembered between staggered searches
    uint32_t searchSlot_ = 0;
    EventToken damageToken_ = 0;
    EventToken firedToken_ = 0;
};

}  // namespace gw
