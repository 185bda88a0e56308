#pragma once
// A fixed repair pick-up placed in a scene.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class Collider;

class ShipsPickerHP : public Component {
public:
    float hpAmount = 0.25f;
    std::string hpIcon;
    Action onPick;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gw
