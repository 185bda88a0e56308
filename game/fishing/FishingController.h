#pragma once
// FishingController: the fishing routine on the player's ship. Inside a ground it
// catches on its own: a catch takes GetFishingTimeout seconds of game time, then
// GetFishingAmount fish (at most what is left) go into the hold and out of the stock,
// with a "+N" line over the ship. Leaving loses a catch under way.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class FishingInfo;
class FishingProgress;
class FishingZone;
class ShipParams;

class FishingController : public Component {
public:
    // --- editor fields ---
    CargoResource* resource = nullptr;        // the kind a catch adds (a run asset); none: gold
    Ref<FishingProgress> fishingProgress;     // the catch display, may be null
    Vector3 popupOffset{0.0f, 5.0f, 0.0f};    // catch line above the ship
    Color popupColour = Color::White();
    Ref<FishingInfo> fishingInfo;             // the panel, may be null
    Ref<ShipParams> shipParams;               // taken when created

    void Awake() override;
    void OnDisable() override;

    void StartFishing(FishingZone* zone);
    void StopFishing();
    FishingZone* zone() const { return zone_.get(); }   // the ground being fished, may be null
    bool isFishing() const { return static_cast<bool>(loop_); }

private:
    Routine FishingLoop(Ref<FishingZone> zone);
    Ref<FishingZone> zone_;
    RoutineHandle loop_;
};

}  // namespace gw
