#pragma once
// PlayersStoredHP: keeps the player's hit points (as a percentage) in "sv_hp" so the ship
// comes back with them. It looks every eleventh frame and writes only on a change, since
// every write flushes the store.
#include "engine/scene/Component.h"
#include "game/core/PlayerDataValueInt.h"

namespace gw {

class DamageReciever;

class PlayersStoredHP : public Component {
public:
    PlayerDataValueInt storedHP{"sv_hp", -1};
    int32_t frameCounter = 0;
    int32_t lastStoredHP = -1;     // -1: not loaded yet

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StoreHP();                  // nothing until the stored value has been read back
    int32_t CurrentPercent() const;   // relative hit points x 100, rounded up, held in 1..100
    bool restored() const { return lastStoredHP > 0; }   // the stored value has been read (a frame after Start)
    int32_t PercentToRestore();       // what the ship will have once restored: the stored percent, or 100

private:
    Routine RestoreAfterOneFrame();
    Ref<DamageReciever> damageReciever_;
    EventToken storeToken_ = 0;
};

}  // namespace gw
