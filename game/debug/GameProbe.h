#pragma once
// GameProbe: what scripted play reads of and does in the sea scene: the state line's
// fields (hit points, cargo, islands, zone, enemies) and the "fight"
// autopilot, which engages the nearest enemy through the player's own stick.
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class DamageReciever;
class GameObject;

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
};

}  // namespace gw
