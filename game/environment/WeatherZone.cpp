/*
 * Measures the player's horizontal distance in Update and reports the zone colour with its alpha
 * scaled by StrengthAt.
 */
#include "game/environment/WeatherZone.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/environment/WeatherMistMaterial.h"

namespace gw {

float WeatherZone::StrengthAt(float distance) const {
    float span = radiusMax - radiusMin;
    // Without a fade band the division below would fail, so the zone gets a hard edge at
    // radiusMax.
    if (span <= 0.0f) return distance < radiusMax ? 1.0f : 0.0f;
    // With radii 50 and 100, a distance of 75 gives 0.5, so an alpha of 0.5 is reported as 0.25.
    return Mathf::Clamp01((radiusMax - distance) / span);
}

void WeatherZone::Update() {
    GameObject* p = player.get();
    if (!p) return;
    float d = std::sqrt(Vec::HorizontalSqrDistance(p->transform().position(), transform().position()));
    // isInside still holds the last frame's answer here, which lets the leaving frame through to
    // report zero strength.
    if (!isInside && d >= radiusMax) return;
    isInside = d < radiusMax;
    if (WeatherMistMaterial* m = weatherMaterial.get())
        m->SetWeatherMistColour(0, weatherColor.WithAlpha(weatherColor.a * StrengthAt(d)));
}

void WeatherZone::OnDisable() {
    if (!isInside) return;
    isInside = false;
    if (WeatherMistMaterial* m = weatherMaterial.get()) m->SetWeatherMistColour(0, weatherColor.WithAlpha(0.0f));
}

}  // namespace gw
