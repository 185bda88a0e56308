#include "game/combat/ShipFireManualButtons.h"

#include "game/combat/FireButton.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {

int ShipFireManualButtons::ButtonIndexForAngle(float angle) {
    const int a = Mathf::RoundToInt(angle);
    return (((a + 720) % 360) + 360) % 360 / 90;
}

void ShipFireManualButtons::Awake() {
    ship = GetComponent<Ship>();
    fnDamage = [this] { return defaultDamage; };
}

void ShipFireManualButtons::Start() {
    if (ShipParams* p = GetComponent<ShipParams>()) {
        Ref<ShipParams> params(p);
        fnDamage = [params, this] { return params ? params->GetCannonsDamage() : defaultDamage; };
    }
}

void ShipFireManualButtons::Update() {
    const auto& groups = groups_.Of(ship.get());
    if (groups_.generation() == builtFor_) return;
    builtFor_ = groups_.generation();
    for (auto& b : buttons)
        if (b) b->HideButton();
    for (const auto& ref : groups) {
        ShipCannonGroup* g = ref.get();
        if (!g) continue;
        g->SetParams(groups_.model(), showFireZone, useAutoAiming, fireDistMultiplier, fireFarDistMultiplier);
        const int index = ButtonIndexForAngle(g->GetAngle());
        if (FireButton* b = buttons[static_cast<size_t>(index)].get())
            b->ShowButton(g, [this](IShipCannon* c) { DoFire(c); });
    }
}

void ShipFireManualButtons::DoFire(IShipCannon* group) {
    if (!group || !isActiveAndEnabled() || !group->IsReadyToFire()) return;
    group->DoFire(bulletTemplate, fnDamage(), true);
}

}  // namespace gw
