#pragma once
// MonsterSinking: the end of a beaten monster: its colliders go quiet and it sinks out of
// sight, then it is destroyed, or hidden to be summoned again (the megalodon). A hidden
// monster shown again comes back with its colliders on.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Collider;

class MonsterSinking : public Component {
public:
    float depth = 12.0f;             // how far it goes down
    float sinkTime = 3.0f;           // seconds
    bool destroyWhenSunk = true;     // else hidden
    Action onSunk;

    void Sink();
    bool sinking() const { return sinking_; }
    void OnEnable() override;

private:
    Routine Run();
    bool sinking_ = false;
    std::vector<Ref<Collider>> quiet_;   // colliders it switched off, switched on again when shown
};

}  // namespace gw
