#pragma once
// SoundResourceNotEnough: the one sound that answers any shortage. The shortages of one
// failed purchase arrive in a burst (gold, then each cargo kind) and sound once.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class AudioClip;

class SoundResourceNotEnough : public Component {
public:
    std::shared_ptr<AudioClip> audioClip;   // may be null: silence
    float timeout = 0.1f;                   // seconds of real time between two sounds
    float lastPlayedSound = -1.0f;          // real time before which it stays silent

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNotEnough();
    EventToken token_ = 0;
};

}  // namespace gw
