/*
 * Repairs a ship over a countdown while a panel shows the time left. OnEnable derives the time
 * from the missing health, Repair adds health each frame, and RepairShip fills the rest and hides
 * the panel.
 */
#include "game/combat/ShipRepairingPanel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageReciever.h"
#include "game/core/IngameTime.h"

namespace gw {

void ShipRepairingPanel::OnEnable() {
    DamageReciever* d = ship.get();
    if (!d || maxRepairTime <= 0) return;
    // With a maximum of 60 s and a quarter of the health left, this gives 45 s. Less than one
    // whole second is repaired at once.
    float t = std::floor((1.0f - d->GetHPRelative()) * static_cast<float>(maxRepairTime));
    repairHPTickAmount = 1.0f / static_cast<float>(maxRepairTime);
    if (t <= 0.0f) {
        RepairShip();
        return;
    }
    if (GameObject* p = panel.get()) p->SetActive(true);
    StartRoutine(Repair(t));
}

Routine ShipRepairingPanel::Repair(float t) {
    int shown = -1;
    bool first = true;
    for (;;) {
        if (!first) {
            // Unscaled time keeps the repair running when game time is slowed or paused.
            float dt = Time::unscaledDeltaTime();
            t -= dt;
            if (DamageReciever* d = ship.get()) d->AddHPRelative(repairHPTickAmount * dt);
        }
        first = false;
        if (t < 0.0f) {
            RepairShip();
            co_return;
        }
        int rounded = static_cast<int>(std::nearbyint(t));
        // The text is rewritten only when the rounded second changes; the initial -1 forces the
        // first write.
        if (rounded != shown) {
            shown = rounded;
            if (Text* text = timerText.get()) text->text = IngameTime::ParseTime(rounded);
        }
        co_await Wait::Frame();
    }
}

void ShipRepairingPanel::RepairShip() {
    if (DamageReciever* d = ship.get()) d->AddHPRelative(1.0f);
    if (GameObject* p = panel.get()) p->SetActive(false);
}

}  // namespace gw
