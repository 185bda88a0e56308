/*
 * Lays out a rock zone's treasure and guardian a tenth of a second after the place is enabled.
 * OnEnable finds the zone and starts Spawn, whose handle stays in pending_ only during the wait,
 * so enabling again restarts the wait instead of running two.
 */
#include "game/ai/SpawnPlace.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ai/PirateZoneSpawner.h"
#include "game/economy/ActionDrop.h"
#include "game/monsters/RocksZone.h"

namespace gw {

void SpawnPlace::OnEnable() {
    if (pending_) StopRoutine(pending_);
    pending_ = {};
    currentZone = GetComponentInParent<RocksZone>();
    if (isSpawned) return;
    pending_ = StartRoutine(Spawn());
}

Routine SpawnPlace::Spawn() {
    co_await Wait::RealSeconds(0.1);
    pending_ = {};
    // Set only after the wait, so a place enabled again before it ends still gets its spawn.
    isSpawned = true;
    RocksZone* zone = currentZone.get();
    // Without a zone the treasure is still laid out, but no guardian.
    if (!zone || !zone->IsVisited()) {
        const PirateZoneSpawner* roaming = PirateZoneSpawner::instance();
        const int32_t skill = roaming ? 5 * roaming->GetShipSkillAtPos(transform().position()) : 0;
        if (ActionDrop* drop = actionDrop.get()) {
            Ref<RocksZone> z(zone);
            for (int i = 0; i < kDrops; ++i)
                drop->PlaceDrop(skill, &transform(), [z] {
                    if (RocksZone* r = z.get()) r->SetIsVisited(true);
                });
        }
    }
    if (zone && zone->GetZoneIndex() >= minZoneIndex && !zone->IsMonsterKilled() && monsterDefender)
        Instantiate(*monsterDefender, transform().position(), Quat::Euler(0.0f, Random::Range(0.0f, 360.0f), 0.0f),
                    &transform());
}

}  // namespace gw
