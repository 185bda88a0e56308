#pragma once
// ShowerMood: how a shower feels beside its drops: the rain's hiss rises with it (not for
// snow, which falls silently), and the light dims and the haze greys as it thickens, back
// again as it passes.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class AudioSource;
class Light;
class WeatherRain;

class ShowerMood : public Component {
public:
    Ref<WeatherRain> weather;
    Ref<AudioSource> rainSound;    // a looping hiss; may be null
    Ref<Light> sun;                // may be null
    float soundVolume = 0.5f;      // at full rain
    float dim = 0.35f;             // share of the light taken away at full strength
    Color showerFog{0.58f, 0.63f, 0.68f, 1.0f};

    void Start() override;
    void LateUpdate() override;

private:
    bool captured_ = false;
    Color ambient_, fog_;
    float sunIntensity_ = 1.0f;
    float applied_ = -1.0f;
};

}  // namespace gw
