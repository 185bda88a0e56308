#include "game/combat/FireButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/IShipCannon.h"

namespace gw {

void FireButton::ShowButton(IShipCannon* group, std::function<void(IShipCannon*)> action) {
    cannon_ = group;
    cannonOwner_ = dynamic_cast<Component*>(group);
    if (button) {
        if (clickToken_) button->onClick.Unsubscribe(clickToken_);   // the earlier action is dropped
        clickToken_ = button->onClick.Subscribe([this, action = std::move(action)] {
            if (IShipCannon* c = cannon()) action(c);
        });
    }
    if (cannonsCount && group) cannonsCount->text = std::to_string(group->GetCannonsCount());
    gameObject().SetActive(true);
}

void FireButton::HideButton() { gameObject().SetActive(false); }

void FireButton::SetStateActive(bool loaded) {
    if (stateInactive) stateInactive->SetActive(!loaded);
}

void FireButton::LateUpdate() {
    IShipCannon* c = cannon();
    if (!c) return;
    SetStateActive(c->IsReadyToFire());
    if (reloadIndicator) reloadIndicator->fillAmount = c->GetReloadTimeLeftNormalized();
    if (stateInsidezone) stateInsidezone->SetActive(c->IsEnemyInSight());
}

}  // namespace gw
