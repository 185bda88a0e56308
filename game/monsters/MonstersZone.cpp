/*
 * Watches the player's distance to a chain of points and drives both the mist and the monster from
 * it. While the quiet time runs, Update only counts it down, so neither mist nor monster is
 * handled. After that each frame refines the nearest point, brings the monster out inside the
 * attack radius and sets the mist strength. The monster's hide and kill events come back here to
 * end the battle, and a kill either draws a new quiet time or switches the zone off.
 */
#include "game/monsters/MonstersZone.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/environment/WeatherMistMaterial.h"
#include "game/monsters/TentacleMonster.h"

namespace gw {

void MonstersZone::Awake() {
    zones.clear();
    for (Transform* c : transform().children()) zones.push_back(c->position());
    if (!zones.empty()) nearestZone = zones.front();
    DrawQuietTime();
}

void MonstersZone::DrawQuietTime() {
    respawnTimer = static_cast<float>(Random::Range(respawnMonsterTimeoutMin, respawnMonsterTimeoutMax));
}

float MonstersZone::DistanceToNearest() const {
    const GameObject* p = player.get();
    // Without a player the distance is huge, which reads as outside any normal zone.
    return p ? Vec::Distance(p->transform().position(), nearestZone) : 1e9f;
}

float MonstersZone::MistStrength(float d) const {
    if (d > radiusZone) return 0.0f;
    const float span = radiusZone - radiusAttack;
    // With radii 150 and 120, a distance of 135 gives (150 - 135) / 30 = 0.5. Equal radii leave no
    // span to fade over, so the mist is full at once.
    return span > 0.0f ? Mathf::Clamp01((radiusZone - d) / span) : 1.0f;
}

void MonstersZone::Update() {
    if (respawnTimer > 0.0f) {
        respawnTimer -= Time::deltaTime();
        return;
    }
    GameObject* p = player.get();
    if (!p || zones.empty()) return;
    const Vector3 pos = p->transform().position();
    // The player has moved since the last frame, so the stored distance must be renewed before
    // other points are compared with it.
    minDist = Vec::SqrDistance(pos, nearestZone);
    const int n = static_cast<int>(zones.size());
    // The search goes on from where the last frame stopped and wraps round: ten points at three
    // per frame are all seen within four frames. The k < n test keeps a short list from being
    // examined twice.
    for (int k = 0; k < zoneTravelsalSpeed && k < n; ++k) {
        index = index % n;
        const float d2 = Vec::SqrDistance(pos, zones[static_cast<size_t>(index)]);
        if (d2 < minDist) {
            minDist = d2;
            nearestZone = zones[static_cast<size_t>(index)];
        }
        ++index;
    }
    const float d = std::sqrt(minDist);
    // Clearing the flag lets OnMonsterHide put the monster away later, and lets a new approach
    // bring it out again.
    if (d > radiusAttack) isMonsterSpawned = false;   // the monster is left as it is
    else if (!isMonsterSpawned && d < radiusAttack) BringMonsterOut();
    if (d <= radiusZone)
        if (WeatherMistMaterial* m = weatherMaterial.get())
            m->SetWeatherMistColour(kMistSlot, mistColour.WithAlpha(mistColour.a * MistStrength(d)));
}

void MonstersZone::BringMonsterOut() {
    if (TentacleMonster* m = monster.get()) {
        GameObject& go = m->gameObject();
        // Activating an object that is already active does nothing, so a resting monster is
        // switched off first.
        if (go.activeSelf() && m->phase() == TentacleMonster::Phase::Resting) go.SetActive(false);   // rise anew
        go.SetActive(true);   // starts its rise when it was hidden
    } else if (monsterTemplate) {
        GameObject* go = Instantiate(*monsterTemplate, transform().position(), Quat::Identity(), &transform());
        m = go ? go->GetComponent<TentacleMonster>() : nullptr;
        monster = m;
        if (m) {
            // Subscribed only when the monster is made, so later risings of the same one do not
            // add second handlers.
            m->onHide.Subscribe([this] { OnMonsterHide(); });
            m->onKilled.Subscribe([this] { OnMonsterKilled(); });
        }
    }
    if (!isMonsterSpawned) onBattleBegin.Raise();
    isMonsterSpawned = true;
}

void MonstersZone::OnMonsterHide() {
    if (isMonsterSpawned) return;   // the player is still in the zone: the monster may rise again
    if (TentacleMonster* m = monster.get()) m->gameObject().SetActive(false);
    onBattleEnd.Raise();
}

void MonstersZone::OnMonsterKilled() {
    onBattleEnd.Raise();
    isMonsterSpawned = false;
    if (restartMonsterAfterKill) DrawQuietTime();
    else gameObject().SetActive(false);
}

}  // namespace gw
