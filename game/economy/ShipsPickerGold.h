#pragma once
// A fixed gold pick-up placed in a scene.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class Collider;

class ShipsPickerGold : public Component {
public:
    int32_t amount = 1;
    Action onPick;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gw
