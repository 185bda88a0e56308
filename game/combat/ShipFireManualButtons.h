#pragma once
// ShipFireManualButtons: the player's fire buttons, one per direction (0 ahead, 1 right,
// 2 behind, 3 left). They are rebuilt for every new model of the ship; a press fires its
// group whether or not an enemy is in sight (with auto-aim, only at an enemy in the zone).
#include <array>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/combat/ShipFire.h"

namespace gw {

class FireButton;
class IShipCannon;

class ShipFireManualButtons : public Component {
public:
    TemplateRef<ShipCannonBullet> bulletTemplate;
    float defaultDamage = 10.0f;
    std::array<Ref<FireButton>, 4> buttons;   // ahead, right, behind, left
    bool showFireZone = false;
    bool useAutoAiming = false;
    float fireDistMultiplier = 1.5f;
    float fireFarDistMultiplier = 1.3f;

    Ref<Ship> ship;
    std::function<float()> fnDamage;

    static int ButtonIndexForAngle(float angle);   // ((round(a) + 720) mod 360) / 90

    void DoFire(IShipCannon* group);
    void ChangeBullet(const Template* bullet) { bulletTemplate = bullet; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    ShipCannonGroups groups_;
    uint64_t builtFor_ = 0;   // the model generation the buttons show
};

}  // namespace gw
