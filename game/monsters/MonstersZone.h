#pragma once
// MonstersZone: a stretch of misty water watched over by a tentacle monster. The zone's
// points are its children; the nearer the player's ship comes to the nearest point, the
// thicker the mist, and within the attack radius the monster rises. After a kill the zone
// stays quiet for a while (or shuts down for good); the same quiet time runs when the
// scene loads.
//
// The nearest point is refined a few points per frame, so a long zone costs the same
// every frame.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Template;
class TentacleMonster;
class WeatherMistMaterial;

class MonstersZone : public Component {
public:
    // --- editor fields ---
    Ref<GameObject> player;                        // the player's ship
    const Template* monsterTemplate = nullptr;     // a tentacle monster
    bool restartMonsterAfterKill = true;           // a killed monster comes back; otherwise the zone shuts down
    Ref<WeatherMistMaterial> weatherMaterial;      // receives the zone's mist, may be null
    Color mistColour = Color::White();             // the mist at full strength
    float radiusZone = 150.0f;                     // the mist starts this far from the nearest point
    float radiusAttack = 120.0f;                   // the monster rises within; the mist is full here
    int32_t zoneTravelsalSpeed = 3;                // points examined per frame
    int32_t respawnMonsterTimeoutMin = 900;        // quiet time, seconds: [min, max)
    int32_t respawnMonsterTimeoutMax = 1200;
    Action onBattleBegin;
    Action onBattleEnd;

    static constexpr int kMistSlot = 1;            // the mist layer's slot for monster zones

    // --- state ---
    std::vector<Vector3> zones;                    // the points, from the children when created
    int32_t index = 0;                             // next point to examine
    Vector3 nearestZone{0.0f};
    float minDist = -1.0f;                         // squared distance to nearestZone
    Ref<TentacleMonster> monster;                  // made on first need
    bool isMonsterSpawned = false;                 // the zone counts the monster as out
    float respawnTimer = 0.0f;                     // quiet time left, seconds

    void Awake() override;
    void Update() override;

    float DistanceToNearest() const;               // the player's distance to nearestZone
    float MistStrength(float d) const;             // 0..1 of the mist at distance d

private:
    void DrawQuietTime();
    void BringMonsterOut();
    void OnMonsterHide();
    void OnMonsterKilled();
};

}  // namespace gw
