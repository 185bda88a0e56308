#pragma once
// A fixed cargo pick-up placed in a scene (no resource: gold).
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class Collider;

class ShipsPickerCargo : public Component {
public:
    CargoResource* resource = nullptr;   // null: gold
    int32_t amount = 1;
    Action onPick;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gw
