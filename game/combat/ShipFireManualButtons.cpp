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
    if (groups_.generation() == builtFor_) {
        // Armed groups fire the moment they are loaded.
        for (size_t i = 0; i < armed_.size();) {
            ShipCannonGroup* g = armed_[i].get();
            if (g && !g->IsReadyToFire()) {
                ++i;
                continue;
            }
            armed_.erase(armed_.begin() + static_cast<std::ptrdiff_t>(i));
            if (g) {
                SetArmed(g, false);
                FireNow(g);
            }
        }
        return;
    }
    builtFor_ = groups_.generation();
    armed_.clear();
    for (auto& b : buttons)
        if (b) b->HideButton();
    for (const auto& ref : groups) {
        ShipCannonGroup* g = ref.get();
        if (!g) continue;
        // The zone drawing another controller (auto-fire) asked for stays.
        g->SetParams(groups_.model(), showFireZone || g->showFireZone, useAutoAiming, fireDistMultiplier,
                     fireFarDistMultiplier);
        g->checkWhileReloading = true;   // its button shows whether an enemy is inside
        const int index = ButtonIndexForAngle(g->GetAngle());
        if (FireButton* b = buttons[static_cast<size_t>(index)].get())
            b->ShowButton(g, [this](IShipCannon* c) { DoFire(c); });
    }
}

bool ShipFireManualButtons::IsArmed(const IShipCannon* group) const {
    for (const auto& a : armed_)
        if (a && static_cast<const IShipCannon*>(a.get()) == group) return true;
    return false;
}

void ShipFireManualButtons::SetArmed(IShipCannon* group, bool armed) {
    for (auto& b : buttons)
        if (b && b->cannon() == group) b->SetArmed(armed);
}

void ShipFireManualButtons::DoFire(IShipCannon* group) {
    if (!group || !isActiveAndEnabled()) return;
    if (!group->IsReadyToFire()) {
        auto* g = dynamic_cast<ShipCannonGroup*>(group);
        if (g && !IsArmed(group)) {
            armed_.emplace_back(g);
            SetArmed(group, true);
        }
        return;
    }
    FireNow(group);
}

void ShipFireManualButtons::FireNow(IShipCannon* group) {
    auto* g = dynamic_cast<ShipCannonGroup*>(group);
    if (!g) {
        group->DoFire(bulletTemplate, fnDamage(), true);
        return;
    }
    // Auto-fire sets its own reach on the groups every frame; a press fires with the
    // buttons' reach, then leaves the group as it found it.
    const float fireMul = g->fireDistMultiplier, farMul = g->farDistMultiplier;
    const bool autoAim = g->useAutoAiming;
    g->SetParams(nullptr, g->showFireZone, useAutoAiming, fireDistMultiplier, fireFarDistMultiplier);
    g->UpdateFrustumRect();
    const float damage = fnDamage();
    g->DoFire(bulletTemplate, damage, true);
    if (g->IsReadyToFire()) {
        // Nobody to aim at in reach: the side fires anyway, straight out to the buttons' reach.
        g->useAutoAiming = false;
        g->DoFire(bulletTemplate, damage, true);
    }
    g->SetParams(nullptr, g->showFireZone, autoAim, fireMul, farMul);
    g->UpdateFrustumRect();
}

}  // namespace gw
