/*
 * Spawns a group of ships around a random centre and tracks those that have a DamageReciever until
 * they are destroyed. Each tracked ship has an entry in spawned_ and its subscription at the same
 * index in tokens_. Groups spawned before the earlier ones are gone share these lists, so the
 * event waits for them all.
 */
#include "game/ai/ActionGameSpawnShip.h"

#include "engine/core/Random.h"
#include "game/ai/ShipDefendersParams.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {

void ActionGameSpawnShip::SpawnEnemyShip() {
    const Vector2 disc = Random::InsideUnitCircle() * spawnRadius;
    Vector3 centre = transform().position() + Vector3(disc.x, 0.0f, disc.y);
    // The group is placed at height 0 whatever the height of the action itself.
    centre.y = 0.0f;
    Faction* faction = factionGroups.GetRandom();
    // The upper bound is left out of the integer draw, hence the + 1: counts of 1 to 3 are drawn
    // as Range(1, 4).
    const int32_t n = Random::Range(shipsCountMin, shipsCountMax + 1);
    GameObject* holder = SceneInfo::levelHolder();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t skill = Random::Range(shipSkillMin, shipSkillMax + 1);
        const Vector3 pos = ShipDefendersParams::GetShipPosition(centre, i, skill);
        if (!enemyShipTemplate) continue;
        GameObject* obj = Instantiate(*enemyShipTemplate.get(), pos, Quat::Euler(0.0f, Random::Range(0.0f, 360.0f), 0.0f),
                                      holder ? &holder->transform() : nullptr);
        if (!obj) continue;
        if (Ship* s = obj->GetComponent<Ship>()) s->faction = faction;
        if (ShipParams* sp = obj->GetComponent<ShipParams>()) ShipDefendersParams::ApplySkill(*sp, skill);
        if (DamageReciever* r = obj->GetComponent<DamageReciever>()) {
            // The callback holds a plain this, so OnDisable has to unsubscribe from ships that are
            // still afloat.
            tokens_.push_back(r->onDestroyed.Subscribe([this](DamageReciever* d) { OnShipDestroyed(d); }));
            spawned_.push_back(r);
        }
    }
}

void ActionGameSpawnShip::OnShipDestroyed(DamageReciever* r) {
    for (size_t i = 0; i < spawned_.size(); ++i) {
        if (spawned_[i].get() != r) continue;
        r->onDestroyed.Unsubscribe(tokens_[i]);
        spawned_.erase(spawned_.begin() + static_cast<std::ptrdiff_t>(i));
        // Both lists lose the same index, or later ships would be unsubscribed with the wrong
        // token.
        tokens_.erase(tokens_.begin() + static_cast<std::ptrdiff_t>(i));
        if (spawned_.empty()) onSpawnedShipDestroyed.Raise();
        return;
    }
}

void ActionGameSpawnShip::OnDisable() {
    for (size_t i = 0; i < spawned_.size(); ++i)
        if (DamageReciever* r = spawned_[i].get()) r->onDestroyed.Unsubscribe(tokens_[i]);
    spawned_.clear();
    tokens_.clear();
    // Raised even when nothing was spawned, and after the lists are cleared, so listeners find no
    // ships left.
    onSpawnedShipDestroyed.Raise();
}

}  // namespace gw
