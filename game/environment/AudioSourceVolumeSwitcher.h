#pragma once
// AudioSourceVolumeSwitcher: glides its source's volume to volumeHigh or volumeLow at 1.5
// volume units per real second, so music fades alike whether the game runs or is paused.
#include "engine/scene/Component.h"

namespace gw {

class AudioSource;

class AudioSourceVolumeSwitcher : public Component {
public:
    static constexpr float speed = 1.5f;   // volume units per real second
    float volumeHigh = 1.0f;
    float volumeLow = 0.0f;
    Ref<AudioSource> audioSource;          // null: the source on this object

    void Awake() override;
    void SwitchVolumeToHigh() { SwitchTo(volumeHigh); }
    void SwitchVolumeToLow() { SwitchTo(volumeLow); }

private:
    void SwitchTo(float target);
    Routine Glide(float target);
    RoutineHandle running_;
};

}  // namespace gw
