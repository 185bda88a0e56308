/*
 * Binds one cannon group to a button and polls that group in LateUpdate to refresh the loading
 * state, reload fill and enemy marker. ShowButton has to come first: without a live group
 * LateUpdate returns at once and a click does nothing. Comparing the polled state with wasLoaded_
 * turns a finished reload into a single cue.
 */
#include "game/combat/FireButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/IShipCannon.h"
#include "game/environment/SoundsManager.h"

namespace gw {
namespace {
constexpr float kPulse = 0.25f;   // seconds the button swells when loaded again
}  // namespace

void FireButton::ShowButton(IShipCannon* group, std::function<void(IShipCannon*)> action) {
    cannon_ = group;
    cannonOwner_ = dynamic_cast<Component*>(group);
    if (button) {
        if (clickToken_) button->onClick.Unsubscribe(clickToken_);   // the earlier action is dropped
        // The group is looked up at click time through cannon(), so a click after its component is
        // gone runs no action.
        clickToken_ = button->onClick.Subscribe([this, action = std::move(action)] {
            if (IShipCannon* c = cannon()) action(c);
        });
    }
    if (cannonsCount && group) cannonsCount->text = std::to_string(group->GetCannonsCount());
    wasLoaded_ = true;   // a new group gives no cue until it has fired and loaded again
    gameObject().SetActive(true);
}

void FireButton::HideButton() {
    SetArmed(false);
    gameObject().SetActive(false);
}

void FireButton::SetArmed(bool armed) {
    if (stateArmed) stateArmed->SetActive(armed);
}

void FireButton::SetStateActive(bool loaded) {
    if (stateInactive) stateInactive->SetActive(!loaded);
}

void FireButton::LateUpdate() {
    IShipCannon* c = cannon();
    if (!c) return;
    const bool loaded = c->IsReadyToFire();
    if (loaded && !wasLoaded_) {
        pulse_ = kPulse;
        if (SoundsManager* m = SoundsManager::manager(); m && reloadClip) m->PlayOnce(reloadClip, reloadVolume);
    }
    wasLoaded_ = loaded;
    if (pulse_ > 0.0f) {
        // Clamping at zero makes the last step sin(0), which puts the scale back to exactly 1.
        // Halfway, with 0.125 s left, sin(pi/2) gives the peak of 1.18.
        pulse_ = std::max(0.0f, pulse_ - Time::unscaledDeltaTime());
        transform().SetLocalScale(Vector3(1.0f + 0.18f * std::sin(pulse_ / kPulse * Mathf::PI)));
    }
    SetStateActive(loaded);
    if (reloadIndicator) reloadIndicator->fillAmount = c->GetReloadTimeLeftNormalized();
    if (stateInsidezone) stateInsidezone->SetActive(c->IsEnemyInSight());
}

}  // namespace gw
