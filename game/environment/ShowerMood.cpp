/*
 * Start records the clear-weather light and fog, and LateUpdate derives the current look from
 * those records and the rain's strength. Working from the records, not the present values, keeps
 * the dimming from compounding and brings the light back at strength 0.
 */
#include "game/environment/ShowerMood.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/environment/WeatherRain.h"

namespace gw {

void ShowerMood::Start() {
    if (!sun) sun = Light::main();
    auto& rs = RenderSettings::Get();
    ambient_ = rs.ambientLight;
    fog_ = rs.fogColor;
    if (Light* l = sun.get()) sunIntensity_ = l->intensity;
    captured_ = true;
}

void ShowerMood::LateUpdate() {
    WeatherRain* w = weather.get();
    if (!w || !captured_) return;
    float s = w->raining() ? w->strength() : 0.0f;
    // Starting at -1, applied_ matches no strength from 0 up, so the first pass writes.
    if (s == applied_) return;
    applied_ = s;
    auto& rs = RenderSettings::Get();
    // With dim 0.35 and strength 0.5, 0.825 of the light stays.
    float keep = 1.0f - dim * s;
    rs.ambientLight = Color(ambient_.r * keep, ambient_.g * keep, ambient_.b * keep, ambient_.a);
    rs.fogColor = Color::Lerp(fog_, showerFog, s);
    if (Light* l = sun.get()) l->intensity = sunIntensity_ * keep;
    if (AudioSource* a = rainSound.get()) {
        float v = w->isSnow() ? 0.0f : soundVolume * s;
        a->volume = v;
        if (v > 0.0f && !a->isPlaying()) a->Play();
        if (v <= 0.0f && a->isPlaying()) a->Stop();
    }
}

}  // namespace gw
