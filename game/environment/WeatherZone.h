#pragma once
// WeatherZone: a round patch of coloured mist on the sea. While the player is within
// `radiusMax` the zone reports its colour to the mist layer, fully within `radiusMin` and
// fading out towards `radiusMax`; the frame the player leaves (or the zone is disabled
// with the player inside) it reports once more with alpha 0, so the mist clears.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class WeatherMistMaterial;

class WeatherZone : public Component {
public:
    Ref<GameObject> player;                          // the player's ship; may be null
    Ref<WeatherMistMaterial> weatherMaterial;        // the mist layer; may be null
    float radiusMin = 50.0f;                         // full colour within this distance
    float radiusMax = 100.0f;                        // no colour from this distance on
    Color weatherColor{1.0f, 1.0f, 1.0f, 0.5f};
    bool isInside = false;                           // the player is within radiusMax

    float StrengthAt(float distance) const;          // 0..1: the share of weatherColor's alpha at a distance
    void Update() override;
    void OnDisable() override;
};

}  // namespace gw
