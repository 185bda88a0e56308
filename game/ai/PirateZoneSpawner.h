#pragma once
// PirateZoneSpawner: the roaming spawner of the sea scene. Once the player has both waited
// a random time and sailed a random straight-line distance since the last group, a small
// group of hostile ships appears ahead of the player's bow; their skill grows with the
// player's distance from the spawner. Nothing spawns while the player is in a safe zone.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/ai/Faction.h"

namespace gw {

class Ship;

class PirateZoneSpawner : public Component {
public:
    // --- editor fields ---
    Ref<GameObject> player;                       // whose travel is measured
    uint32_t islandsLayerMask = 0;                // island colliders
    std::vector<TemplateRef<Ship>> enemyShipTemplates;   // one drawn per group
    Ref<Faction> pirateFaction;
    float probPirate = 0.6f;                      // chance of a pirate group
    float zoneRadius = 1500.0f;                   // skill reaches its top here
    float startRadius = 500.0f;                   // skill is lowest below this
    float spawnRadiusMin = 200.0f, spawnRadiusMax = 400.0f;   // distance of a group from the player
    float spawnAngleDelta = 60.0f;                // spread of the bearing around the heading, degrees
    float timeMin = 15.0f, timeMax = 30.0f;       // wait between groups, seconds
    float distMin = 200.0f, distMax = 500.0f;     // travel between groups
    // A roaming ship this far from the player and behind its beam is taken away: it guards
    // nothing, and a long voyage would otherwise drag every group it ever met along.
    float despawnDistance = 700.0f;

    // --- state ---
    bool isSafeZone = false;
    float time = 0.0f;                            // wait left
    float dist = 0.0f;                            // travel needed
    Vector3 lastActionPos{0.0f};                  // player's position at the last group or reset
    int32_t spawnedGroups = 0;                    // groups made so far (for scripts and reports)
    int32_t removedShips = 0;                     // roaming ships taken away far behind the player

    static PirateZoneSpawner* instance();         // may be null

    int32_t GetShipSkillAtPos(const Vector3& p) const;   // the roaming skill rule
    float SkillFraction(const Vector3& p) const;          // t of the rule: 0 at startRadius, 1 at zoneRadius
    Faction* PickFaction() const;                         // pirates, or the nearest island's faction
    void SpawnGroup();                                    // one group now

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void DrawWaitAndTravel();
    void RemoveFarBehind();                       // the roaming ships far behind the player
    Vector3 PlayerPos() const;
    EventToken enterToken_ = 0, exitToken_ = 0;
    std::vector<Ref<GameObject>> spawned_;        // the roaming ships made here and still about
    float sweepTimer_ = 0.0f;                     // till the next look for ships far behind
};

}  // namespace gw
