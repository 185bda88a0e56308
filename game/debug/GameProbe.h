#pragma once
// GameProbe: what scripted play reads of and does in the sea scene: the state line's
// fields (hit points, cargo, islands, zone, enemies) and the "fight"
// autopilot, which engages the nearest enemy through the player's own stick.
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/ship/SeaPilot.h"

namespace gw {

class DamageReciever;
class GameObject;
class ShipsPickerResourcesList;

class GameProbe : public Component {
public:
    Ref<DamageReciever> player;              // the player's receiver

    void OnEnable() override;
    void OnDisable() override;
    bool FightStep(double elapsed);          // one frame of the fight autopilot; true when done
    static GameProbe* instance();            // may be null

private:
    // Two ships circling each other can settle into an orbit in which every ball misses; the
    // autopilot notices a target that takes no damage and breaks away to come in anew.
    Ref<DamageReciever> lastTarget_;
    float lastTargetHp_ = 0.0f;
    double lastProgress_ = 0.0;              // game time of the target's last loss of hit points
    double breakUntil_ = -1.0;               // sailing straight on until then
    // Round the rocks and islands: where the straight way to an enemy or to loot is barred
    // by something solid, the ship sails the sea pilot's course instead; a ship that gains no
    // ground for a few seconds (caught among rocks while circling) takes the pilot's way out.
    SeaPilot pilot_;
    double lastElapsed_ = -1.0;              // a smaller elapsed time starts a new fight
    std::deque<std::pair<double, Vector3>> track_;   // where the ship was, every half second
    double escapeUntil_ = -1.0;              // on the pilot's course whatever the straight way, until then
    std::vector<Ref<ShipsPickerResourcesList>> unreachableLoot_;   // lying in the rocks or ashore
};

}  // namespace gw
