#pragma once
// SoundToggler: mutes a group of the audio mixer while its stored setting says so: the
// mixer's volume parameter `volumeKey` goes to -80 dB (silence) while the setting is true
// and back to 0 dB while it is false, when the toggler starts, when it is enabled and at
// every change of the setting.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class AudioMixer;
class PlayerDataValueBool;

class SoundToggler : public Component {
public:
    enum SettingsVariable : int { SV_SOUND = 0, SV_MUSIC = 1 };

    SettingsVariable settingsVariable = SV_SOUND;
    AudioMixer* mixer = nullptr;            // null: the run's mixer
    std::string volumeKey = "Music";        // the mixer's volume parameter
    PlayerDataValueBool* storage = nullptr; // the bound setting

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    EventToken token_ = 0;
};

}  // namespace gw
