#pragma once
// RewardBurst: the flash of a prize on the interface: a ring that grows and fades out on
// real time, then hides itself. Play() starts it again from the beginning.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Image;

class RewardBurst : public Component {
public:
    Ref<Image> image;          // faded; may be null (only the scale plays)
    float seconds = 0.8f;      // real seconds of one burst
    float fromScale = 0.3f, toScale = 1.8f;
    Color colour{1.0f, 0.9f, 0.4f, 1.0f};

    void Play();               // show and start from the beginning
    bool IsPlaying() const { return playing_; }
    void Update() override;

private:
    float t_ = 0.0f;
    bool playing_ = false;
};

}  // namespace gw
