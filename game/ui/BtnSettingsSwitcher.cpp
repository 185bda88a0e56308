/*
 * Keeps a pair of objects in step with a stored boolean. Toggle writes only to the setting; the
 * objects change when its onChanged event calls Refresh.
 */
#include "game/ui/BtnSettingsSwitcher.h"

#include "engine/scene/GameObject.h"
#include "game/core/PlayerSettings.h"

namespace gw {

PlayerDataValueBool* BtnSettingsSwitcher::Setting(SettingsVariable v) {
    PlayerSettings::Table& s = PlayerSettings::Get();
    switch (v) {
        case SV_SOUND: return &s.isSoundMuted;
        case SV_FIREZONE: return &s.isFireZoneRenderEnabled;
        case SV_MUSIC: return &s.isMusicMuted;
    }
    return nullptr;
}

void BtnSettingsSwitcher::Awake() { storage = Setting(settingsVariable); }

void BtnSettingsSwitcher::OnEnable() {
    if (!storage) return;
    // The handler captures this directly, so OnDisable must give the token back.
    token_ = storage->onChanged.Subscribe([this] { Refresh(); });
    // Catches up with changes made while the switch was disabled.
    Refresh();
}

void BtnSettingsSwitcher::OnDisable() {
    if (storage && token_) storage->onChanged.Unsubscribe(token_);
    token_ = 0;
}

void BtnSettingsSwitcher::Refresh() {
    // Without a bound setting the switch shows as false.
    bool on = storage && storage->value();
    if (GameObject* g = btnEnabled.get()) g->SetActive(on);
    if (GameObject* g = btnDisabled.get()) g->SetActive(!on);
}

void BtnSettingsSwitcher::Toggle() {
    if (storage) storage->SetValue(!storage->value());
}

}  // namespace gw
