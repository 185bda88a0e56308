#pragma once
// BtnSettingsSwitcher: a switch of the settings window bound to one stored player
// setting: btnEnabled shows while the setting is true, btnDisabled while it is false, and
// Toggle stores the other value (at once). The sound and music settings are "muted"
// flags, so their btnEnabled is the "off" picture.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class GameObject;
class PlayerDataValueBool;

class BtnSettingsSwitcher : public Component {
public:
    enum SettingsVariable : int { SV_SOUND = 0, SV_FIREZONE = 1, SV_MUSIC = 2 };

    SettingsVariable settingsVariable = SV_SOUND;
    Ref<GameObject> btnEnabled;             // shown while the setting is true
    Ref<GameObject> btnDisabled;            // shown while it is false
    PlayerDataValueBool* storage = nullptr; // the bound setting (the run's settings table)

    void Awake() override;                  // binds storage
    void OnEnable() override;               // follows the setting while enabled
    void OnDisable() override;
    void Toggle();                          // store the negated value

    static PlayerDataValueBool* Setting(SettingsVariable v);   // the stored setting of a variable

private:
    void Refresh();
    EventToken token_ = 0;
};

}  // namespace gw
