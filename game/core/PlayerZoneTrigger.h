#pragma once
// PlayerZoneTrigger: a trigger zone that reports the player's ship entering and leaving it
// (capture, parking and attack zones of islands). Other ships pass unnoticed.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Collider;

class PlayerZoneTrigger : public Component {
public:
    Action onEnter;
    Action onExit;
    bool isInside = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;      // leaving with the zone: report the exit

private:
    static bool IsPlayer(Collider& other);
};

}  // namespace gw
