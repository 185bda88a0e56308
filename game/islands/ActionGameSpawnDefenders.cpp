/*
 * Creates an island's defenders from templates and watches the live ones through their destroyed
 * events. Spawn puts each defender's receiver and its subscription token at the same index of two
 * lists, so a removal must take both entries together. A destroyed defender leaves the lists
 * before its loss is reported. Forget ends the watch without reporting anything, and
 * DestroyDefenders builds on it.
 */
#include "game/islands/ActionGameSpawnDefenders.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/ai/ShipDefendersParams.h"
#include "game/core/Difficulty.h"
#include "game/combat/DamageReciever.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {

GameObject* ActionGameSpawnDefenders::CreateDefender(const TemplateRef<Ship>& t, const Vector3& pos,
                                                     const Quaternion& rot, Faction* faction, int32_t skill,
                                                     Transform* parent) {
    if (!t) return nullptr;
    GameObject* obj = Instantiate(*t.get(), pos, rot, parent);
    if (!obj) return nullptr;
    if (Ship* ship = obj->GetComponent<Ship>()) ship->faction = faction;
    if (ShipParams* params = obj->GetComponent<ShipParams>()) ShipDefendersParams::ApplyDefenderSkill(*params, skill);
    return obj;
}

void ActionGameSpawnDefenders::Spawn(const TemplateRef<Ship>& t, const Vector3& pos, const Quaternion& rot,
                                     Faction* faction, int32_t skill, bool tower) {
    GameObject* obj = CreateDefender(t, pos, rot, faction, skill);
    if (!obj) return;
    DamageReciever* r = obj->GetComponent<DamageReciever>();
    // Without a receiver the object stays in the scene untracked: it is not counted, and its loss
    // raises no event here.
    if (!r) return;
    r->spawnType = tower ? 1 : 0;
    tokens_.push_back(r->onDestroyed.Subscribe([this](DamageReciever* d) { OnDefenderDestroyed(d); }));
    spawned_.push_back(r);
}

void ActionGameSpawnDefenders::SpawnDefenders(int32_t shipsCount, Faction* faction, int32_t shipsSkill,
                                              int32_t towersSkill, bool isLast) {
    // The chosen difficulty scales the whole defence, at sea and in the assault alike.
    shipsSkill = Difficulty::DefenceSkill(shipsSkill);
    towersSkill = Difficulty::DefenceSkill(towersSkill);
    const int32_t bossSkill = Difficulty::DefenceSkill(kBossSkill);
    if (GameObject* holder = towersHolder.get()) {
        // Copy the points first: a tower template must not change the list being walked.
        std::vector<Transform*> points = holder->transform().children();
        for (Transform* p : points) Spawn(towerTemplate, p->position(), p->rotation(), faction, towersSkill, true);
    }
    for (int32_t i = 0; i < shipsCount; ++i) {
        const Vector3 pos = GetSpawnDefendersPosition(i, shipsSkill);
        Spawn(shipTemplate, pos, Quat::Euler(0, Random::Range(0.0f, 360.0f), 0), faction, shipsSkill, false);
    }
    if (isLast) {
        // Ordinary ships hold indexes 0 to shipsCount - 1, so the boss takes the next place in the
        // formation: with 4 ships, index 4.
        const Vector3 pos = GetSpawnDefendersPosition(shipsCount, bossSkill);
        Spawn(shipTemplateBoss, pos, Quat::Euler(0, Random::Range(0.0f, 360.0f), 0), faction, bossSkill, false);
    }
}

void ActionGameSpawnDefenders::GetDefendersInfo(int32_t& ships, int32_t& towers) const {
    ships = towers = 0;
    for (const auto& r : spawned_) {
        // A reference whose object is gone is skipped here but still counted by
        // GetAliveDefendersCount, so the two figures can differ.
        if (!r) continue;
        if (r->spawnType == 1) ++towers;
        else ++ships;
    }
}

Vector3 ActionGameSpawnDefenders::GetSpawnDefendersPosition(int32_t index, int32_t skill) const {
    GameObject* c = shipsHolder.get();
    const Vector3 centre = c ? c->transform().position() : transform().position();
    return ShipDefendersParams::GetShipPosition(centre, index, skill);
}

void ActionGameSpawnDefenders::OnDefenderDestroyed(DamageReciever* r) {
    for (size_t i = 0; i < spawned_.size(); ++i) {
        if (spawned_[i].get() != r) continue;
        r->onDestroyed.Unsubscribe(tokens_[i]);
        spawned_.erase(spawned_.begin() + static_cast<std::ptrdiff_t>(i));
        tokens_.erase(tokens_.begin() + static_cast<std::ptrdiff_t>(i));
        // Both lists are already shorter here, so a handler that asks for the count gets the
        // defenders remaining. The list is tested again after these two events: if a handler
        // spawns more defenders, the all-destroyed event is not raised.
        onSpawnedShipDestroyed.Raise();
        onShipDestroyed.Raise();
        if (spawned_.empty()) onAllDefendersDestroyed.Raise();
        return;
    }
}

void ActionGameSpawnDefenders::Forget() {
    for (size_t i = 0; i < spawned_.size(); ++i)
        if (DamageReciever* r = spawned_[i].get()) r->onDestroyed.Unsubscribe(tokens_[i]);
    spawned_.clear();
    tokens_.clear();
}

void ActionGameSpawnDefenders::DestroyDefenders() {
    // Forget empties the list, so a copy is kept to destroy from; unsubscribing first keeps these
    // removals from being reported as losses.
    std::vector<Ref<DamageReciever>> live = spawned_;
    Forget();
    for (auto& r : live)
        if (DamageReciever* d = r.get()) Destroy(&d->gameObject());
}

// The defenders themselves stay in the scene; only the subscriptions, which capture this object,
// are ended.
void ActionGameSpawnDefenders::OnDisable() { Forget(); }

}  // namespace gw
