/*
 * Listens for shortage events while enabled and plays a clip for those that pass a real-time gate.
 */
#include "game/economy/SoundResourceNotEnough.h"

#include "engine/core/Time.h"
#include "game/core/SceneInfo.h"
#include "game/environment/SoundsManager.h"

namespace gw {

void SoundResourceNotEnough::OnEnable() {
    token_ = SceneInfo::onResourceNotEnough().Subscribe([this](CargoResource*) { OnNotEnough(); });
}

void SoundResourceNotEnough::OnDisable() {
    SceneInfo::onResourceNotEnough().Unsubscribe(token_);
    token_ = 0;
}

void SoundResourceNotEnough::OnNotEnough() {
    const float now = Time::realtimeSinceStartup();
    if (!(lastPlayedSound < now)) return;
    if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(audioClip);
    // Only a passed event moves the gate, so a steady stream of shortages still sounds about every
    // 0.1 s by default.
    lastPlayedSound = now + timeout;
}

}  // namespace gw
