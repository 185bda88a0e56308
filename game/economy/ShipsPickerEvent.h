#pragma once
// An event zone that reacts to collectors allowed to trigger events.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class Collider;

class ShipsPickerEvent : public Component {
public:
    Action onPick;
    Action onPickExit;
    bool isInsideZone = false;
    void OnZoneEnter();                  // raise onPick, set isInsideZone
    void OnZoneExit();                   // raise onPickExit, clear isInsideZone
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
};

}  // namespace gw
