#include "game/fishing/FishingZone.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerData.h"
#include "game/fishing/FishingController.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/ShipParams.h"

namespace gw {

// This is part of the storage keys: without an island, id "0" gives "N_0" and so "fz_tmr_N_0".
// Changing the format would detach grounds from their stored stock.
std::string FishingZone::StorageSuffix() const {
    const IslandCapturable* i = island.get();
    return (i ? i->id : std::string("N")) + "_" + id;
}

void FishingZone::Awake() {
    const std::string suffix = StorageSuffix();
    // The refill comes one refresh time after the last catch at most.
    refreshTime = std::make_unique<PlayerDataValueTime>("fz_tmr_" + suffix, 0, [this] { return IngameTime::Now() + refreshTimeout; });
    fishesCount = std::make_unique<PlayerDataValueInt>("fz_cnt_" + suffix, totalFishCount);
}

int32_t FishingZone::FishesCount() {
    // The initial moment 0 lies in the past, so a new ground reads as full. Until a catch moves
    // the moment, reads keep resetting the count to totalFishCount.
    if (refreshTime->value() < IngameTime::Now()) fishesCount->SetValue(totalFishCount);
    return fishesCount->value();
}

void FishingZone::SetFishesCount(int32_t v) {
    PlayerData::Batch batch;   // the stock and its refill moment are one value
    fishesCount->SetValue(std::max(v, 0));
    // Every write moves the refill: it comes refreshTimeout after the last catch.
    refreshTime->SetValue(IngameTime::Now() + refreshTimeout);
    if (v <= 0) {
        ShowFull(false);
        StartRefillWait();
    }
}

// Tells the catch size without taking it: with 2 fish left and a fishing amount of 5 it gives 2.
// The stock drops when RecieveFish is called.
int32_t FishingZone::GetFishAmount(const ShipParams& params) {
    const int32_t left = FishesCount();
    if (left <= 0) return 0;
    return std::min(left, params.GetFishingAmount());
}

// Reading through FishesCount applies a due refill before the catch is subtracted. With the
// defaults, a catch of 3 from a full ground at second 1000 stores 17 and a refill moment of 1600.
void FishingZone::RecieveFish(int32_t amount) { SetFishesCount(FishesCount() - amount); }

int64_t FishingZone::GetRefreshTime() { return refreshTime->value(); }

void FishingZone::BoostTimer() {
    {
        PlayerData::Batch batch;   // refilled now: the full stock and no wait
        refreshTime->SetValue(0);
        fishesCount->SetValue(totalFishCount);
    }
    if (wait_) StopRoutine(wait_);
    wait_ = {};
    ShowFull(true);
}

void FishingZone::ShowFull(bool full) {
    if (GameObject* n = stateNormal.get()) n->SetActive(full);
    if (GameObject* r = stateReloading.get()) r->SetActive(!full);
}

void FishingZone::StartRefillWait() {
    if (wait_) StopRoutine(wait_);
    wait_ = gameObject().activeInHierarchy() ? StartRoutine(RefillWait()) : RoutineHandle{};
}

Routine FishingZone::RefillWait() {
    // Counted on real time from the stored moment, so the look turns full on time even
    // while nothing reads the stock; the stock itself refills on its next read.
    double remaining = IngameTime::SecondsUntil(refreshTime->value());
    while (remaining > 0.0) {
        co_await Wait::Frame();
        remaining -= Time::unscaledDeltaTime();
    }
    wait_ = {};
    ShowFull(true);
}

void FishingZone::OnEnable() {
    if (FishesCount() > 0) {
        ShowFull(true);
    } else {
        ShowFull(false);
        StartRefillWait();
    }
}

void FishingZone::OnDisable() {
    // A ground switched off under a ship stops its fishing: no exit contact will come.
    auto visitors = std::move(visitors_);
    visitors_.clear();
    for (auto& v : visitors)
        if (FishingController* c = v.get(); c && c->zone() == this) c->StopFishing();
    wait_ = {};
}

namespace {
FishingController* ControllerOf(Collider& other) {
    // The controller may sit on the collider's own object or on the object of the rigidbody it
    // belongs to.
    if (auto* c = other.gameObject().GetComponent<FishingController>()) return c;
    if (Rigidbody* rb = other.attachedRigidbody()) return rb->gameObject().GetComponent<FishingController>();
    return nullptr;
}
}  // namespace

void FishingZone::OnTriggerEnter(Collider& other) {
    FishingController* c = ControllerOf(other);
    if (!c) return;
    // A ship with several colliders can enter more than once but is listed once.
    if (std::none_of(visitors_.begin(), visitors_.end(), [c](const Ref<FishingController>& v) { return v.get() == c; }))
        visitors_.push_back(Ref<FishingController>(c));
    if (c->zone() != this) c->StartFishing(this);
}

void FishingZone::OnTriggerExit(Collider& other) {
    FishingController* c = ControllerOf(other);
    if (!c) return;
    visitors_.erase(std::remove_if(visitors_.begin(), visitors_.end(),
                                   [c](const Ref<FishingController>& v) { return !v || v.get() == c; }),
                    visitors_.end());
    // A ship that has already gone over to another, overlapping ground keeps fishing there when it
    // leaves this one.
    if (c->zone() == this) c->StopFishing();
}

}  // namespace gw
