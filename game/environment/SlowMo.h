#pragma once
// SlowMo: a development aid: each touch of the screen switches the game between a third of
// its speed (listed sounds at half pitch) and full speed. Time runs at full speed again when
// it is created and when the game quits.
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class AudioSource;

class SlowMo : public Component {
public:
    static constexpr float kSlow = 0.33f;
    std::vector<Ref<AudioSource>> audios;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Toggle();
};

}  // namespace gw
