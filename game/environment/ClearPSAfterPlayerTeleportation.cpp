/*
 * On a teleport event the particle systems are emptied at once and a routine to replay them is
 * started; the token kept from enabling ends the subscription on disabling.
 */
#include "game/environment/ClearPSAfterPlayerTeleportation.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void ClearPSAfterPlayerTeleportation::OnEnable() {
    token_ = SceneInfo::onPlayerTeleported().Subscribe([this] {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
            ps->Stop();
            ps->Clear();
        }
        StartRoutine(PlayAgain());
    });
}

void ClearPSAfterPlayerTeleportation::OnDisable() {
    SceneInfo::onPlayerTeleported().Unsubscribe(token_);
    token_ = 0;
}

Routine ClearPSAfterPlayerTeleportation::PlayAgain() {
    // Real time, so the wait also runs out while game time stands still.
    co_await Wait::RealSeconds(0.1);
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
}

}  // namespace gw
