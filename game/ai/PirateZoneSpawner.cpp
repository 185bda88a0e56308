/*
 * Spawns groups of ships around the player as the player travels. LateUpdate first runs a wait
 * down, then requires a drawn distance from lastActionPos, and only then calls SpawnGroup and
 * draws both anew. Safe-zone events set a flag that holds spawning back. Group size and ship skill
 * grow with the player's distance from this object, while PickFaction chooses whose ships they
 * are. New ships are remembered in spawned_, which a periodic sweep reads to destroy those left
 * far behind.
 */
#include "game/ai/PirateZoneSpawner.h"

#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/ai/ShipDefendersParams.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandCapturable.h"
#include "game/maps/WorldBorder.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {
namespace {
struct SpawnerState {
    Ref<PirateZoneSpawner> instance;
};
}  // namespace

PirateZoneSpawner* PirateZoneSpawner::instance() { return RunState<SpawnerState>().instance.get(); }

void PirateZoneSpawner::Awake() { RunState<SpawnerState>().instance = this; }

void PirateZoneSpawner::OnDestroy() {
    auto& s = RunState<SpawnerState>();
    // Another spawner may have taken the slot since, so only the current holder clears it.
    if (s.instance.get() == this) s.instance = nullptr;
}

Vector3 PirateZoneSpawner::PlayerPos() const {
    GameObject* p = player.get();
    // Without a player the last position is answered, which makes the distance travelled zero.
    return p ? p->transform().position() : lastActionPos;
}

void PirateZoneSpawner::OnEnable() {
    DrawWaitAndTravel();
    lastActionPos = PlayerPos();
    enterToken_ = SceneInfo::onSafeZoneEnter().Subscribe([this] { isSafeZone = true; });
    exitToken_ = SceneInfo::onSafeZoneExit().Subscribe([this] { isSafeZone = false; });
}

void PirateZoneSpawner::OnDisable() {
    SceneInfo::onSafeZoneEnter().Unsubscribe(enterToken_);
    SceneInfo::onSafeZoneExit().Unsubscribe(exitToken_);
    enterToken_ = exitToken_ = 0;
}

void PirateZoneSpawner::DrawWaitAndTravel() {
    time = Random::Range(timeMin, timeMax);
    dist = Random::Range(distMin, distMax);
}

void PirateZoneSpawner::RemoveFarBehind() {
    GameObject* p = player.get();
    if (!p) return;
    const Vector3 at = p->transform().position();
    const Vector3 ahead = p->transform().forward();
    size_t kept = 0;
    for (Ref<GameObject>& r : spawned_) {
        GameObject* ship = r.get();
        if (!ship || ship->isDestroying()) continue;
        const Vector3 off = ship->transform().position() - at;
        // A negative dot product with the forward direction means behind. With despawnDistance 100
        // and the player facing +z, a ship 120 behind goes (14400 > 10000), while one 120 ahead
        // stays.
        const bool behind = off.x * ahead.x + off.z * ahead.z < 0.0f;
        if (behind && off.x * off.x + off.z * off.z > despawnDistance * despawnDistance) {
            Destroy(ship);
            ++removedShips;
            continue;
        }
        // Survivors are packed to the front in place; kept never passes the entry being read, so
        // nothing unread is overwritten.
        spawned_[kept++] = r;
    }
    spawned_.resize(kept);
}

void PirateZoneSpawner::LateUpdate() {
    sweepTimer_ -= Time::deltaTime();
    if (sweepTimer_ <= 0.0f) {
        sweepTimer_ = 1.0f;   // a look a second is plenty at sailing speeds
        RemoveFarBehind();
    }
    if (isSafeZone) {
        // Redrawn every frame inside the zone, so a full wait starts on leaving it.
        DrawWaitAndTravel();   // the last position stays: travel made before still counts
        return;
    }
    if (time >= 0.0f) {
        time -= Time::deltaTime();
        return;
    }
    if (!player) return;
    const Vector3 p = PlayerPos();
    // Straight-line distance from the last spawn, not path length: circling back to the same place
    // does not count as travel.
    if (Vec::SqrDistance(lastActionPos, p) > dist * dist) {
        SpawnGroup();
        DrawWaitAndTravel();
        lastActionPos = p;
    }
}

float PirateZoneSpawner::SkillFraction(const Vector3& p) const {
    const float span = zoneRadius - startRadius;
    // A zero or negative span would break the division below, so the fraction becomes a step from
    // 0 to 1 at zoneRadius.
    if (span <= 0.0f) return Vec::Distance(p, transform().position()) >= zoneRadius ? 1.0f : 0.0f;
    // With startRadius 100 and zoneRadius 500, a point 300 away gives 0.5.
    return Mathf::Clamp01((Vec::Distance(p, transform().position()) - startRadius) / span);
}

namespace {
int32_t SkillFromFraction(float t) {
    const int lo = Mathf::FloorToInt(15.0f * t);
    const int hi = Mathf::RoundToInt(15.0f * t);
    // For t = 0.5, lo is 7 and hi is 8, giving 3 to 7; t = 1 gives 11 to 14. At t = 0 every draw
    // is negative and is raised to 0.
    return std::max(0, Random::Range(lo - 4, hi));   // [lo - 4, hi - 1]
}
}  // namespace

int32_t PirateZoneSpawner::GetShipSkillAtPos(const Vector3& p) const { return SkillFromFraction(SkillFraction(p)); }

Faction* PirateZoneSpawner::PickFaction() const {
    Faction* f = pirateFaction.get();
    // With probPirate 0.7, about three groups in ten take the faction of the island nearest the
    // player.
    if (Random::Value() > probPirate) {
        const Vector3 p = PlayerPos();
        IslandCapturable* nearest = nullptr;
        float best = 0.0f;
        for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
            const float d = Vec::SqrDistance(i->transform().position(), p);
            if (!nearest || d < best) {
                nearest = i;
                best = d;
            }
        }
        if (nearest) f = nearest->faction.get();
    }
    // An island without a faction, or one held by the player, falls back to the pirates.
    if (!f || f == IslandCapturable::PlayersFaction()) f = pirateFaction.get();
    return f;
}

void PirateZoneSpawner::SpawnGroup() {
    if (enemyShipTemplates.empty()) return;
    Faction* faction = PickFaction();
    const Vector3 p = PlayerPos();
    const float t = SkillFraction(p);
    // Stays 1 until t passes about 0.83, then becomes 2.
    const int32_t largest = 1 + Mathf::RoundToInt(0.6f * t);

    GameObject* playerObj = player.get();
    const float heading = playerObj ? Vec::Yaw(playerObj->transform().forward()) : 0.0f;
    // The sum is in degrees until converted here; bearing 0 points along +z, hence sine for x and
    // cosine for z below.
    const float bearing = (heading + Random::Range(-spawnAngleDelta, spawnAngleDelta)) * Mathf::Deg2Rad;
    const float range = Random::Range(spawnRadiusMin, spawnRadiusMax);
    Vector3 centre{p.x + range * std::sin(bearing), 0.0f, p.z + range * std::cos(bearing)};
    if (WorldBorder* border = WorldBorder::instance()) {
        std::optional<Vector3> edge;
        if (border->CheckCoordinates(centre, edge) && edge) {
            // The centre moves onto the line from the player towards the border point, at a
            // freshly drawn range.
            centre = p + Vec::Normalized(*edge - p) * Random::Range(spawnRadiusMin, spawnRadiusMax);
        }
    }
    const int32_t n = Random::Range(1, largest + 1);
    // One template serves the whole group, whereas skill is drawn for each ship.
    const TemplateRef<Ship>& tpl =
        enemyShipTemplates[static_cast<size_t>(Random::Range(0, static_cast<int>(enemyShipTemplates.size())))];
    GameObject* holder = SceneInfo::levelHolder();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t skill = SkillFromFraction(t);
        Vector3 pos = ShipDefendersParams::GetShipPosition(centre, i, skill);
        // The ray drops from 50 above the position to 10 below it, so a hit means an island
        // collider occupies the spot.
        if (Physics::Raycast(pos + Vector3(0.0f, 50.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 60.0f, islandsLayerMask)) {
            pos += Vec::Normalized(pos - p) * 25.0f;   // once, further out along the line from the player
        }
        if (!tpl) continue;
        GameObject* obj = Instantiate(*tpl.get(), pos, Quat::Euler(0.0f, Random::Range(0.0f, 360.0f), 0.0f),
                                      holder ? &holder->transform() : nullptr);
        if (!obj) continue;
        spawned_.push_back(obj);
        if (Ship* s = obj->GetComponent<Ship>()) s->faction = faction;
        if (ShipParams* sp = obj->GetComponent<ShipParams>()) ShipDefendersParams::ApplySkill(*sp, skill);
    }
    ++spawnedGroups;
}

}  // namespace gw
