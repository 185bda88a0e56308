/*
 * Both ways back end in Respawn: one calls it directly after the teleport, the other from a
 * routine one frame later.
 */
#include "game/combat/RespawnPlayer.h"

#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipEffectFlashing.h"
#include "game/core/SceneInfo.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/ship/Ship.h"

namespace gw {

void RespawnPlayer::Respawn(float fraction) {
    // Listeners run before the heal, and they run even when the ship is gone.
    onSpawned.Raise();
    if (Ship* s = ship.get())
        if (auto* d = s->GetComponent<DamageReciever>()) d->AddHPRelative(fraction);
}

void RespawnPlayer::DoRespawnPlayer() {
    if (ParkIslandMenu* menu = parkIslandMenu.get()) menu->TeleportToLastVisitedIsland(ship.get());
    SceneInfo::CastPlayerTeleported();
    Respawn(0.01f);
}

void RespawnPlayer::DoRessurectPlayer() { StartRoutine(Ressurect()); }

Routine RespawnPlayer::Ressurect() {
    co_await Wait::Frame();
    Respawn(1.0f);
    // Read after the wait, so a ship destroyed during that frame is simply skipped.
    if (Ship* s = ship.get()) {
        if (auto* d = s->GetComponent<DamageReciever>()) d->invulnerabilityTime = 5.0f;
        s->gameObject().AddComponent<ShipEffectFlashing>();
    }
}

}  // namespace gw
