#pragma once
// ShipSail: one sail of a ship model, shown furled or set.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

class ShipSail : public Component {
public:
    Ref<GameObject> stateClosed;   // may be null
    Ref<GameObject> stateOpened;   // may be null

    void Show(bool opened);        // one state visible, the other hidden
};

}  // namespace gw
