/*
 * Compares the kind's capacity with the last one seen, on enabling and on each change of the
 * control parameter, and announces only a difference.
 */
#include "game/economy/RefreshLimitedResource.h"

#include "game/core/PlayerDataValueInt.h"
#include "game/economy/CargoResourceLimited.h"

namespace gw {

void RefreshLimitedResource::Awake() {
    if (!cargoResource) return;
    controlKey = cargoResource->GetControlStorage();
    prevValue = cargoResource->maxCount();
}

void RefreshLimitedResource::OnEnable() {
    if (controlKey) token_ = controlKey->onChanged.Subscribe([this] { Check(); });
    // Catches a capacity change made while this component was disabled.
    Check();
}

void RefreshLimitedResource::OnDisable() {
    if (controlKey) controlKey->onChanged.Unsubscribe(token_);
    token_ = 0;
}

void RefreshLimitedResource::Check() {
    if (!cargoResource) return;
    const int32_t now = cargoResource->maxCount();
    if (now == prevValue) return;
    // Stored before the announcement, so a Check run by a listener finds no difference.
    prevValue = now;
    cargoResource->CastOnChanged();
}

}  // namespace gw
