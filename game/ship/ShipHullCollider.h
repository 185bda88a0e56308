#pragma once
// ShipHullCollider: keeps a ship's box collider the size of the hull it shows. Each hull
// level has its own model (a level-0 sloop is 6 units long, a level-15 ship nearly 20), so
// when the model changes the box takes the beam and length of the model's "Hull" mesh
// (with a little room on the beam); its height and centre height stay as authored.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class BoxCollider;
class Ship;

class ShipHullCollider : public Component {
public:
    Ref<BoxCollider> box;            // null: the BoxCollider on this object
    float beamMargin = 1.2f;         // times the hull's beam
    float minLength = 4.0f, minBeam = 2.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fit();                      // size the box to the current model now

private:
    Ref<Ship> ship_;
    EventToken token_ = 0;
};

}  // namespace gw
