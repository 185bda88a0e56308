/*
 * Tracks which side holds an island and announces when that changes. Enabling an island adds it to
 * a run-wide list, which the searches by id, by point and by faction walk. Entering the capture
 * zone calls out defenders, and the spawner's report that all are gone leads to SetCaptured, which
 * stores the flag and then raises the events. Awake has to run first, because it creates the
 * stored flags; until then an island reads as not captured unless it is so by default. The
 * remaining zone actions just pass the island on to SceneInfo.
 */
#include "game/islands/IslandCapturable.h"

#include <algorithm>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ai/Factions.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneInfo.h"
#include "game/islands/ActionGameSpawnDefenders.h"

namespace gw {
namespace {
// Islands leave the list in OnDisable, which always runs before they are destroyed,
// so the raw pointers never dangle.
struct IslandList {
    std::vector<IslandCapturable*> islands;
    Event<IslandCapturable*> onGlobalIslandCaptured;
    uint64_t version = 0;              // grows when an island joins or leaves
    // The zones as discs, worked out once a frame: every computer ship asks twice a frame
    // whether a point lies in a zone.
    struct Disc {
        Vector3 centre;
        // Squared radius, compared with a squared distance so that no test needs a square root: a
        // radius of 60 is kept as 3600.
        float r2;
        IslandCapturable* island;
    };
    std::vector<Disc> discs;
    // Neither this start value nor the one of discVersion matches a real frame or list version, so
    // the first query builds the discs.
    int64_t discFrame = -1;
    uint64_t discVersion = ~0ull;
};
IslandList& Islands() { return RunState<IslandList>(); }
}  // namespace

Faction* IslandCapturable::PlayersFaction() {
    if (SceneInfo* hub = SceneInfo::instance()) {
        if (Faction* f = hub->playersFaction.get()) return f;
    }
    return Factions::Player();   // no hub (tests, other scenes): the run's player faction
}

void IslandCapturable::Awake() {
    // The keys are built from id here, so id has to be set before Awake; a later change would not
    // move the stored values.
    isIslandCaptured = std::make_unique<PlayerDataValueBool>("island_" + id);
    isIslandVisited = std::make_unique<PlayerDataValueBool>("vi_" + id);
    isIslandAttacked = std::make_unique<PlayerDataValueBool>(GetIslandAttackFlagId(id));
    isIslandCaptured->onChanged.Subscribe([this] { onCapturedStateChanged.Raise(); });
    if (ActionGameSpawnDefenders* s = defendersSpawner.get()) {
        // Remembered so that OnDestroy unsubscribes from this very spawner, even if the public
        // defendersSpawner has been pointed elsewhere since.
        subscribedSpawner_ = s;
        spawnerToken_ = s->onAllDefendersDestroyed.Subscribe([this] { OnAllDeffendersDestroyed(); });
    }
    RefreshStateObjects();
    isInited_ = true;
    onInited.Raise();
}

void IslandCapturable::OnEnable() {
    Islands().islands.push_back(this);
    ++Islands().version;
}

// Start runs once the whole scene is built, so the reward trigger already listens.
void IslandCapturable::Start() {
    if (takesAssaultWin) TakeAssaultWin();
}

void IslandCapturable::TakeAssaultWin() {
    if (!isIslandAttacked || !isIslandAttacked->value()) return;
    // The capture, the reward it is owed and the cleared flag are one write.
    PlayerData::Batch batch;
    // Does nothing for an island already captured, yet the flag below is still cleared, so an old
    // win cannot count later.
    SetCaptured();
    isIslandAttacked->SetValue(false);
}

void IslandCapturable::OnDisable() {
    auto& list = Islands().islands;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Makes the next zone query rebuild its discs even within this frame; otherwise they would
    // still hold a pointer to this island.
    ++Islands().version;
}

void IslandCapturable::OnDestroy() {
    if (ActionGameSpawnDefenders* s = subscribedSpawner_.get()) s->onAllDefendersDestroyed.Unsubscribe(spawnerToken_);
    spawnerToken_ = 0;
}

bool IslandCapturable::IsCaptured() const {
    if (isCapturedByDefault) return true;
    return isIslandCaptured && isIslandCaptured->value();
}

bool IslandCapturable::IsIslandVisited() const { return isIslandVisited && isIslandVisited->value(); }

void IslandCapturable::SetIslandVisited(bool v) {
    if (isIslandVisited) isIslandVisited->SetValue(v);
}

void IslandCapturable::SetCaptured() {
    // A repeated call stops here, so the events, and the reward that hangs on the global one, are
    // not raised twice for one capture.
    if (IsCaptured() || !isIslandCaptured) return;
    // The capture and what its listeners store for it (the reward it is owed) are one write.
    PlayerData::Batch batch;
    isIslandCaptured->SetValue(true);   // raises onCapturedStateChanged
    onIslandCaptured.Raise();
    onIslandCapturedEvent.Raise(this);
    Islands().onGlobalIslandCaptured.Raise(this);
    RefreshStateObjects();
}

void IslandCapturable::SetUncaptured() {
    if (!isIslandCaptured) return;
    isIslandCaptured->SetValue(false);
    onIslandCapturedEvent.Raise(this);
    RefreshStateObjects();
}

Faction* IslandCapturable::GetActualFaction() const { return IsCaptured() ? PlayersFaction() : faction.get(); }

Vector3 IslandCapturable::GetZoneCenter() const { return transform().position() + zoneOffset; }

Vector3 IslandCapturable::GetParkButtonPosition() const {
    if (GameObject* p = partButtonPos.get()) return p->transform().position();
    return transform().position();
}

Transform* IslandCapturable::GetMesh() const {
    GameObject* m = mesh.get();
    return m ? &m->transform() : nullptr;
}

void IslandCapturable::RefreshStateObjects() {
    const bool captured = IsCaptured();
    if (GameObject* o = stateCaptured.get()) o->SetActive(captured);
    if (GameObject* o = stateNotCaptured.get()) o->SetActive(!captured);
}

void IslandCapturable::OnZoneEntered() {
    ActionGameSpawnDefenders* spawner = defendersSpawner.get();
    // Coming back while defenders are alive calls out no second wave.
    if (IsCaptured() || !spawner || spawner->GetAliveDefendersCount() > 0) return;
    spawner->SpawnDefenders(shipsCount, faction.get(), shipsSkill, towersSkill, IsLastOfItsFaction());
    SceneInfo::OnCaptureZoneEnter(this);
}

bool IslandCapturable::IsLastOfItsFaction() const {
    // Captured islands count for the player here. With three islands of one faction and two of
    // them captured, the third is the last. Disabled islands are not listed and do not count.
    for (IslandCapturable* other : Islands().islands)
        if (other != this && other->GetActualFaction() == faction.get()) return false;
    return true;
}

void IslandCapturable::OnCaptureZoneExit() { SceneInfo::OnCaptureZoneExit(this); }
void IslandCapturable::OnParkingZoneEnter() { SceneInfo::OnParkingZoneEnter(this); }
void IslandCapturable::OnParkingZoneExit() { SceneInfo::OnParkingZoneExit(this); }
void IslandCapturable::OnAttackZoneEnter() { SceneInfo::OnAttackZoneEnter(this); }
void IslandCapturable::OnAttackZoneExit() { SceneInfo::OnAttackZoneExit(this); }
void IslandCapturable::OnAllDeffendersDestroyed() { SetCaptured(); }

const std::vector<IslandCapturable*>& IslandCapturable::worldIslandsList() { return Islands().islands; }

IslandCapturable* IslandCapturable::GetIslandById(const std::string& islandId) {
    for (IslandCapturable* i : Islands().islands)
        if (i->id == islandId) return i;
    return nullptr;
}

bool IslandCapturable::IsPointInsideIslandColliderZone(const Vector3& point, IslandCapturable** island) {
    IslandList& l = Islands();
    // The frame test picks up islands that moved or changed radius, at most once a frame; the
    // version test catches one that joined or left since the last query in the same frame.
    if (l.discFrame != Time::frameCount() || l.discVersion != l.version) {
        l.discFrame = Time::frameCount();
        l.discVersion = l.version;
        l.discs.clear();
        for (IslandCapturable* i : l.islands)
            l.discs.push_back({i->GetZoneCenter(), i->zoneExternRadius * i->zoneExternRadius, i});
    }
    for (const IslandList::Disc& d : l.discs) {   // in enabling order: the first wins
        if (Vec::SqrDistance(point, d.centre) <= d.r2) {
            if (island) *island = d.island;
            return true;
        }
    }
    if (island) *island = nullptr;
    return false;
}

// Skill is scaled over 0 to 15 and rounded: 3 gives 2 x 0.2 = 0.4, so 1 star; 4 gives 0.53, so 2;
// 12 gives 1.6, so 3. The clamp keeps skills outside that range at 1 or 3.
int32_t IslandCapturable::GetStarsCount(int32_t s) {
    return 1 + Mathf::RoundToInt(2.0f * Mathf::Clamp01(static_cast<float>(s) / 15.0f));
}

Event<IslandCapturable*>& IslandCapturable::onGlobalIslandCaptured() { return Islands().onGlobalIslandCaptured; }

}  // namespace gw
