#pragma once
// BulletKnippelController: the stop a chain shot puts on a ship: its movement is blocked
// and its sails furl for a while (game time), then both come back and the component
// removes itself. A ship already stopped keeps its running stop. A new model of the ship
// ends the stop at once (the sails stay as the new model shows them).
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Ship;

class BulletKnippelController : public Component {
public:
    void Init(float timeout);
    void OnDestroy() override;
    bool stopping() const { return stopping_; }

private:
    Routine StopRoutine(float timeout);
    void Unfollow();
    Ref<Ship> ship_;
    EventToken shipToken_ = 0;
    bool stopping_ = false;
};

}  // namespace gw
