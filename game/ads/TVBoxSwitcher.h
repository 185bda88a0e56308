#pragma once
// TVBoxSwitcher: a two-state switch. SwitchState flips the state and, while the object is
// active in the scene, raises the event of the new state; flips made while it is inactive
// are kept but raise nothing.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class TVBoxSwitcher : public Component {
public:
    bool stateEnabled = true;
    Action onStateEnabled;
    Action onStateDisabled;

    void SwitchState();
};

}  // namespace gw
