/*
 * Turns changes of a stored step count into level changes: Awake finds the value, Start records
 * its level and subscribes, and each later change is compared with that level.
 */
#include "game/ship/EffectParamUpgraded.h"

#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerSettings.h"
#include "game/ship/ShipParams.h"

namespace gw {

void EffectParamUpgraded::Awake() { paramValue = PlayerSettings::GetStorageIntByType(paramType); }

void EffectParamUpgraded::Start() {
    if (!paramValue) return;
    curLevel = ShipParams::ConvertParamToLevel(paramValue->value());
    token_ = paramValue->onChanged.Subscribe([this] { OnValueChanged(); });
}

void EffectParamUpgraded::OnDestroy() {
    if (paramValue && token_) paramValue->onChanged.Unsubscribe(token_);
    token_ = 0;
}

void EffectParamUpgraded::OnValueChanged() {
    int32_t level = ShipParams::ConvertParamToLevel(paramValue->value());
    // Any difference counts, so a drop in level raises the event too.
    if (level == curLevel) return;
    curLevel = level;
    onUpgraded.Raise();
}

}  // namespace gw
