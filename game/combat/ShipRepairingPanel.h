#pragma once
// ShipRepairingPanel: repairs the player's ship over real time while its panel shows the
// time left; a repair from nothing to full takes maxRepairTime seconds.
#include "engine/scene/Component.h"

namespace gw {

class DamageReciever;
class Text;

class ShipRepairingPanel : public Component {
public:
    Ref<DamageReciever> ship;
    Ref<GameObject> panel;
    Ref<Text> timerText;
    int32_t maxRepairTime = 90;        // seconds for a repair from 0 to full
    float repairHPTickAmount = 0.0f;   // fraction of the maximum restored per second

    void OnEnable() override;
    void RepairShip();                 // full hit points at once, panel hidden

private:
    Routine Repair(float t);
};

}  // namespace gw
