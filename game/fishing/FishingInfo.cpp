/*
 * Drives the fishing panel from the ground it is given: the fish count, the refill countdown and
 * which of the two state objects shows. UpdateZoneInfo copies the ground's figures into fishesLeft
 * and time; Update works from those copies and reads the ground again only once an empty one is
 * due.
 */
#include "game/fishing/FishingInfo.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/IngameTime.h"
#include "game/fishing/FishingZone.h"

namespace gw {

void FishingInfo::OnStartFishing(FishingZone* z) {
    zone = z;
    UpdateZoneInfo();
    if (GameObject* p = fishingPanel.get()) p->SetActive(true);
}

void FishingInfo::OnStopFishing() {
    if (GameObject* s = stateFishing.get()) s->SetActive(false);
    if (GameObject* s = stateReloading.get()) s->SetActive(false);
    if (GameObject* p = fishingPanel.get()) p->SetActive(false);
    // Cleared so that Update stays idle until the next ground is given.
    zone = nullptr;
}

void FishingInfo::UpdateZoneInfo() {
    FishingZone* z = zone.get();
    if (!z) return;
    fishesLeft = z->FishesCount();
    // The ground refills once the clock is past the stored moment: with 100 stored, that is second
    // 101, where the countdown reaches zero.
    time = z->GetRefreshTime() + 1;
    if (Text* t = fishCounter.get()) t->text = fmt::format("{0} / {1}", fishesLeft, z->GetFishesTotal());
    if (Text* t = reloadTimer.get()) t->text = IngameTime::ParseTime(std::max<int64_t>(0, time - IngameTime::Now()));
    if (GameObject* s = stateFishing.get()) s->SetActive(fishesLeft > 0);
    if (GameObject* s = stateReloading.get()) s->SetActive(fishesLeft <= 0);
}

void FishingInfo::BoostZone() {
    if (FishingZone* z = zone.get()) z->BoostTimer();
    UpdateZoneInfo();
}

void FishingInfo::Update() {
    if (!zone || fishesLeft > 0) return;
    const int64_t now = IngameTime::Now();
    if (time < now) UpdateZoneInfo();   // its read refills the ground
    else if (Text* t = reloadTimer.get()) t->text = IngameTime::ParseTime(time - now);
}

}  // namespace gw
