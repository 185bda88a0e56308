#pragma once
// ControlledByAIShipFriend: the helm of an escort ship. It keeps to its side of the player's
// ship (index 0 to port, 1 to starboard), falls on any enemy that comes near the player,
// picks up loose loot near the formation with a burst of speed, and jumps back towards the
// player when it falls too far behind or the player teleports. The attack manoeuvre is the
// AI helm's own; the idle, attack and return states are not used for moving.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/ai/ControlledByAI.h"

namespace gw {

class ControlledByAIShipFriend : public ControlledByAI {
public:
    static constexpr float teleportMaxDist = 40.0f;   // beyond this from the formation a player's teleport brings it along
    static constexpr float teleportDist = 15.0f;      // and puts it this far from its formation point
    static constexpr float sailsTimeout = 1.5f;       // seconds lying still before the sails are furled
    static constexpr float kFormationSide = 5.0f;     // units abeam of the player
    static constexpr float kSettleDist = 30.0f;       // nearer than this to its formation point it lies still

    bool sailsState = false;                 // the sails are shown
    bool isDefaultStatesOverloaded = false;  // the speed boost is on
    int32_t defaultSails = 0, defaultControls = 0;   // parameter values saved while boosted
    float sailsTimer = -1.0f;                // seconds before the sails are furled; negative: none pending
    int32_t helperIndex = 0;                 // 0: the first escort, 1: the second
    float helperDir = 1.0f;                  // side of the player: -1 port, +1 starboard

    void SetHelperIndex(int32_t index);
    Vector3 FormationPoint() const;          // the player's position + helperDir × 5 × the player's right
    void TeleportToPlayer(float distance);   // to that distance from the formation point, on the side it was
    void BoostDefaultParams(bool on);        // sails 200 and controls 500 while on

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine FirstCheck();
    void CheckTeleport();
    void UpdateSails(float dt);
    EventToken teleportToken_ = 0;
};

}  // namespace gw
