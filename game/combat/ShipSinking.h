#pragma once
// ShipSinking: what a sunk ship does in the battle content: it stops, heels over and
// goes under in a few seconds, then its object is removed.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class ShipSinking : public Component {
public:
    float sinkTime = 3.0f;        // seconds of game time to go under
    float depth = 6.0f;           // how far it sinks
    Action onSunk;                // after it went under, just before removal

    void Sink();                  // start sinking (once)
    bool sinking() const { return sinking_; }

private:
    Routine Run();
    bool sinking_ = false;
};

}  // namespace gw
