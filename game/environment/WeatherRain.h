#pragma once
// WeatherRain: showers that come and go: after a random wait a shower fades in over
// `timeStart`, falls for a random time, fades out over `timeEnd`, and the wait begins again.
// North of `snowStartPosition` (world z) the snow emitters are used instead of the rain.
// The emitters' rates are faded from the rates they were authored with; starting and stopping
// them is the wiring of onStartRain / onStartSnow / onEndEffect.
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class ParticleSystem;

class WeatherRain : public Component {
public:
    float snowStartPosition = 500.0f;                  // world z beyond which it snows
    Ref<GameObject> player;                            // the player's ship; null: the hub's
    float weatherDelayMin = 180.0f, weatherDelayMax = 300.0f;   // seconds of game time between showers
    float weatherLengthMin = 60.0f, weatherLengthMax = 90.0f;   // seconds at full strength
    float timeStart = 10.0f, timeEnd = 10.0f;          // fade in and out, seconds
    std::vector<Ref<ParticleSystem>> psRain, psSnow;
    Action onStartRain, onStartSnow, onEndEffect;
    bool isRainy = false;
    bool raining() const { return isRainy; }
    std::unordered_map<const ParticleSystem*, float> emissionRates;   // the authored rate of each emitter

    void DbgInstantWeather();   // development: end any weather and start a new one at once
    bool isSnow() const { return snow_; }
    float strength() const { return strength_; }   // 0..1: how far the shower has faded in

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Cycle();
    Routine Fade(bool in);
    void SetRates(float share);
    void Restart(bool instant);
    RoutineHandle cycle_;
    EventToken teleportToken_ = 0;
    bool instant_ = false;
    bool snow_ = false;
    bool started_ = false;
    float strength_ = 0.0f;
};

}  // namespace gw
