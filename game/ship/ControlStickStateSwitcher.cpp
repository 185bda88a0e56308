/*
 * Listens to a stick's begin and end events while enabled, and on each one turns one set of
 * objects on and the other off.
 */
#include "game/ship/ControlStickStateSwitcher.h"

#include "engine/scene/GameObject.h"
#include "game/ship/ControlStick.h"

namespace gw {

void ControlStickStateSwitcher::OnEnable() {
    if (!controls) controls = GetComponent<ControlStick>();
    ControlStick* stick = controls.get();
    if (!stick) return;
    begin_ = stick->onControlBegin.Subscribe([this](ControlsInfo&) { ShowActiveState(true); });
    end_ = stick->onControlEnd.Subscribe([this](ControlsInfo&) { ShowActiveState(false); });
    // Kept apart from controls, which is public and may be pointed at another stick before
    // OnDisable; the tokens are valid only on the stick that issued them.
    subscribed_ = stick;
}

void ControlStickStateSwitcher::OnDisable() {
    if (ControlStick* stick = subscribed_.get()) {
        stick->onControlBegin.Unsubscribe(begin_);
        stick->onControlEnd.Unsubscribe(end_);
    }
    subscribed_ = nullptr;
}

void ControlStickStateSwitcher::ShowActiveState(bool active) {
    for (auto& o : stateNormal)
        if (GameObject* g = o.get()) g->SetActive(!active);
    for (auto& o : stateActive)
        if (GameObject* g = o.get()) g->SetActive(active);
}

}  // namespace gw
