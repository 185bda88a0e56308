#include "game/core/PlayersStoredHP.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneInfo.h"

namespace gw {

void PlayersStoredHP::Awake() { damageReciever_ = GetComponent<DamageReciever>(); }

void PlayersStoredHP::Start() { StartRoutine(RestoreAfterOneFrame()); }

Routine PlayersStoredHP::RestoreAfterOneFrame() {
    co_await Wait::Frame();  // the receiver has set its full hit points by now
    int32_t stored = storedHP.value();
    if (stored <= 0) {
        lastStoredHP = 1;  // never stored: keep full hit points; the first check stores them
    } else {
        if (stored > 100) stored = 100;  // a percentage beyond full is full
        lastStoredHP = stored;
        if (DamageReciever* d = damageReciever_.get()) d->SetHPPercents(stored);
    }
}

int32_t PlayersStoredHP::PercentToRestore() {
    // A look at the store, not a load of the value: reading it early changes nothing.
    int32_t stored = storedHP.isInited ? storedHP.cached : PlayerData::GetInt(storedHP.paramName, -1);
    return stored <= 0 ? 100 : (stored > 100 ? 100 : stored);
}

void PlayersStoredHP::OnEnable() {
    storeToken_ = SceneInfo::onStoreVariables().Subscribe([this] { StoreHP(); });
}

void PlayersStoredHP::OnDisable() {
    SceneInfo::onStoreVariables().Unsubscribe(storeToken_);
    storeToken_ = 0;
}

int32_t PlayersStoredHP::CurrentPercent() const {
    DamageReciever* d = damageReciever_.get();
    float rel = d ? d->GetHPRelative() : 1.0f;
    // Rounded up on a tiny tolerance so 37.2 % stays 38 and an exact 37 % is not lifted by float noise.
    int32_t p = static_cast<int32_t>(std::ceil(static_cast<double>(rel) * 100.0 - 1e-4));
    return p < 1 ? 1 : (p > 100 ? 100 : p);
}

void PlayersStoredHP::StoreHP() {
    // Until the stored value is read back (a frame after the start) the receiver holds the
    // scene's hit points, not the player's: writing them would overwrite the stored ones.
    if (lastStoredHP <= 0) return;
    lastStoredHP = CurrentPercent();
    storedHP.SetValue(lastStoredHP);
}

void PlayersStoredHP::Update() {
    if (frameCounter > 0) {
        --frameCounter;
        return;
    }
    frameCounter = 10;
    if (lastStoredHP <= 0) return;
    if (CurrentPercent() != lastStoredHP) StoreHP();
}

}  // namespace gw
