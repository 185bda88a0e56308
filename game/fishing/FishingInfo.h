#pragma once
// FishingInfo: the fishing panel: fish left of the full stock while the ground has fish,
// the countdown to the refill while it is empty, and the boost that refills it at once
// (what the boost asks of the player is up to the button that calls BoostZone).
#include <cstdint>

#include "engine/scene/Component.h"

namespace gw {

class FishingZone;
class GameObject;
class Text;

class FishingInfo : public Component {
public:
    // --- editor fields ---
    Ref<GameObject> fishingPanel;      // the panel as a whole
    Ref<Text> fishCounter;             // "{0} / {1}"
    Ref<Text> reloadTimer;             // time to the refill
    Ref<GameObject> stateFishing;      // shown while the ground has fish
    Ref<GameObject> stateReloading;    // shown while it is empty

    // --- state ---
    Ref<FishingZone> zone;             // the ground being fished, may be null
    int64_t time = -1;                 // refill moment + 1, clock seconds
    int32_t fishesLeft = 0;

    void OnStartFishing(FishingZone* zone);
    void OnStopFishing();
    void UpdateZoneInfo();
    void BoostZone();
    void Update() override;
};

}  // namespace gw
