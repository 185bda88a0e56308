#pragma once
// ShipFireManualButtons: the player's fire buttons, one per direction (0 ahead, 1 right,
// 2 behind, 3 left). They are rebuilt for every new model of the ship. A press fires its
// group at once with the buttons' reach (fireDistMultiplier) and the chosen ammunition
// (ChangeBullet): at the enemy in that reach with auto-aim, straight out to it without one.
// A press while the group reloads arms it: it fires so the moment it is loaded, before
// auto-fire can (the player's template adds this component before ShipFire).
#include <array>
#include <functional>
#include <vector>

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

    void DoFire(IShipCannon* group);               // fire now, or arm a reloading group
    bool IsArmed(const IShipCannon* group) const;
    void ChangeBullet(const Template* bullet) { bulletTemplate = bullet; }
    const Template* bullet() const { return bulletTemplate.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FireNow(IShipCannon* group);
    void SetArmed(IShipCannon* group, bool armed);
    ShipCannonGroups groups_;
    std::vector<Ref<ShipCannonGroup>> armed_;   // pressed while reloading
    uint64_t builtFor_ = 0;   // the model generation the buttons show
};

}  // namespace gw
