#include "game/islands/ReCaptureDefenderSpawner.h"

#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/Difficulty.h"
#include "game/core/SceneInfo.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/islands/ReCaptureTraceMarker.h"

namespace gw {

void ReCaptureDefenderSpawner::Init(ReCaptureIsland* o, IslandCapturable* i) {
    owner = o;
    island = i;
    GameObject* player = SceneInfo::player();
    // Owner and island are stored already, so a missing player or arrow template costs the arrow,
    // not the raid.
    if (!player || !traceMarkerTemplate || !i) return;
    ReCaptureTraceMarker* arrow =
        traceMarkerTemplate.Instantiate(player->transform().position(), Quat::Identity(), &player->transform());
    tracer = arrow;
    if (arrow) arrow->SetTarget(&i->transform());
}

void ReCaptureDefenderSpawner::OnZoneEnter() {
    IslandCapturable* i = island.get();
    if (defenderToken_ != 0 || defender || !i || !shipTemplate) return;
    ActionGameSpawnDefenders* spawner = i->GetDefendersSpawner();
    const int32_t skill = Difficulty::RaidSkill(i->shipsSkill);   // as the chosen difficulty has it
    const Vector3 pos = spawner ? spawner->GetSpawnDefendersPosition(0, skill) : i->GetZoneCenter();
    GameObject* holder = SceneInfo::levelHolder();
    GameObject* obj = ActionGameSpawnDefenders::CreateDefender(shipTemplate, pos, Quat::Identity(), i->faction.get(),
                                                               skill, holder ? &holder->transform() : nullptr);
    if (!obj) return;
    if (markerTemplate) marker = Instantiate(*markerTemplate, &obj->transform());
    if (ReCaptureTraceMarker* t = tracer.get()) t->SetTarget(&obj->transform());
    DamageReciever* r = obj->GetComponent<DamageReciever>();
    defender = r;
    if (r) {
        defenderToken_ = r->onDestroyed.Subscribe([this](DamageReciever*) {
            if (ReCaptureIsland* o = owner.get()) o->OnDefenderKilled();
        });
    }
}

void ReCaptureDefenderSpawner::Unlisten() {
    // The raider can outlive the raid, and its death must not be reported to a raid that is over.
    if (DamageReciever* r = defender.get()) r->onDestroyed.Unsubscribe(defenderToken_);
    defenderToken_ = 0;
    defender = nullptr;
}

void ReCaptureDefenderSpawner::DeInit() {
    // Runs from the owner's EndRaid and again from OnDestroy; the cleared refs leave the second
    // run nothing to destroy.
    if (GameObject* m = marker.get()) Destroy(m);
    if (ReCaptureTraceMarker* t = tracer.get()) Destroy(&t->gameObject());
    marker = nullptr;
    tracer = nullptr;
    Unlisten();
}

void ReCaptureDefenderSpawner::OnDestroy() { DeInit(); }

}  // namespace gw
