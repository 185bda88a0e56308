#pragma once
// BirdSeagull: a gull that flies out to the player's ship and circles it through random
// points around it, until EndFly sends it away behind the ship (it vanishes on reaching its
// point, or after 15 s in any case). Parking ("parked") or a teleport of the player sends
// every gull away at once. A gull never starts while the game is paused.
#include "engine/core/Math.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class BirdSeagull : public Component {
public:
    Ref<GameObject> player;                 // the player's ship; null: the hub's
    float targetRadius = 25.0f;             // circling points lie this far from the ship
    float spawnRadius = 50.0f;              // it appears this far ahead of the ship
    float flyHeight = 10.0f;                // above the ship
    float speed = 20.0f;                    // units per second
    float man = 40.0f;                      // degrees per second of turning
    Vector3 target{0.0f};                   // relative to the ship
    bool disableOnTargetReached = false;
    float angularSpeed = 40.0f;

    void StartFly();
    void EndFly();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    GameObject* Player() const;
    void NewTarget();
    Vector3 RandomDirection() const;        // horizontal unit vector
    Routine LeaveAfter();
    EventToken customToken_ = 0, teleportToken_ = 0;
};

}  // namespace gw
