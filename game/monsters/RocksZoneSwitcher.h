#pragma once
// RocksZoneSwitcher: keeps only the rock zones near the player's ship switched on. A few
// zones are examined per frame; a zone inside radiusActive is switched on, one beyond
// radiusInactive off, and one in between keeps its state, so a ship on the edge does
// not flicker a zone on and off.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class RocksZone;

class RocksZoneSwitcher : public Component {
public:
    Ref<GameObject> player;
    float radiusActive = 400.0f;
    float radiusInactive = 500.0f;
    int32_t travelSpeed = 1;                 // zones examined per frame
    std::vector<Ref<RocksZone>> rocks;       // every zone below it, found when created (inactive ones too)
    int32_t travelIndex = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace gw
