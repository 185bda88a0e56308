/*
 * Runs a ship's fishing as a single routine: StartFishing notifies the progress and info displays
 * and starts FishingLoop, which counts down a catch, books it and begins again until StopFishing
 * is called or the zone or shipParams is gone. Starting again replaces the running loop, so two
 * never fish at once. Both displays are optional.
 */
#include "game/fishing/FishingController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/Purchase.h"
#include "game/core/SceneInfo.h"
#include "game/economy/CargoResource.h"
#include "game/fishing/FishingInfo.h"
#include "game/fishing/FishingProgress.h"
#include "game/fishing/FishingZone.h"
#include "game/ship/ShipParams.h"

namespace gw {

void FishingController::Awake() {
    if (!shipParams) shipParams = GetComponent<ShipParams>();
}

void FishingController::OnDisable() {
    // The loop of a deactivated ship has stopped with its object; so has its catch.
    if (!gameObject().activeInHierarchy() && zone_) StopFishing();
}

void FishingController::StartFishing(FishingZone* zone) {
    if (!zone || !gameObject().activeInHierarchy()) return;
    if (loop_) StopRoutine(loop_);
    zone_ = zone;
    if (FishingProgress* p = fishingProgress.get()) p->ShowProgress(shipParams ? shipParams->Fishing() : 0);
    if (FishingInfo* i = fishingInfo.get()) i->OnStartFishing(zone);
    loop_ = StartRoutine(FishingLoop(Ref<FishingZone>(zone)));
}

void FishingController::StopFishing() {
    if (FishingProgress* p = fishingProgress.get()) p->HideProgress();
    if (FishingInfo* i = fishingInfo.get()) i->OnStopFishing();
    if (loop_) StopRoutine(loop_);
    loop_ = {};
    zone_ = nullptr;
}

Routine FishingController::FishingLoop(Ref<FishingZone> zone) {
    while (zone && shipParams) {
        // The amount is fixed before the countdown, so changes to ship or zone during it count
        // only from the next round.
        const int32_t amount = zone->GetFishAmount(*shipParams);
        if (amount <= 0) {
            // Empty: poll once a second of game time while the panel counts down.
            if (FishingProgress* p = fishingProgress.get()) p->SetProgress(-1.0f);
            co_await Wait::Seconds(1.0);
        } else {
            const float total = shipParams->GetFishingTimeout();
            float t = total;
            while (t >= 0.0f) {
                co_await Wait::Frame();
                t -= Time::deltaTime();   // stands still in pause
                // The countdown ends only once t is below zero, so max keeps the last share at 0:
                // with total 4, t = 1 gives 0.25 and t = -0.02 gives 0.
                if (FishingProgress* p = fishingProgress.get()) p->SetProgress(std::max(t, 0.0f) / total);
            }
            // The zone may have vanished during the countdown, and the goods step below calls into
            // it.
            if (!zone) break;
            if (FishingProgress* p = fishingProgress.get()) p->SetProgress(-1.0f);
            // The catch in the hold and the ground's stock land in one write.
            Purchase{.receive = {{resource, amount}}, .goods = [&] { zone->RecieveFish(amount); }}.Make();
            SceneInfo::ShowPopup(transform().position() + popupOffset, "+" + std::to_string(amount), popupColour,
                                 resource ? resource->icon : std::string());
        }
        if (FishingInfo* i = fishingInfo.get()) i->UpdateZoneInfo();
    }
    // The loop ended by itself, so the handle is cleared and a later start has nothing to stop.
    loop_ = {};
}

}  // namespace gw
