#pragma once
// FishingZone: a fishing ground, a trigger volume on the sea. It holds a stock of fish
// that refills completely `refreshTimeout` wall-clock seconds after the last catch, also
// while the game is closed. The refill happens on reading the stock, never on a timer;
// the look (shoal and birds, or an empty ring) follows it through a countdown.
//
// A ship carrying a FishingController starts fishing when it enters and stops when it
// leaves (or when the ground is switched off under it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerDataValueTime.h"

namespace gw {

class FishingController;
class GameObject;
class IslandCapturable;
class ShipParams;

class FishingZone : public Component {
public:
    // --- editor fields ---
    Ref<IslandCapturable> island;      // only its id is used; none: "N"
    std::string id = "0";              // unique per island
    int32_t totalFishCount = 20;       // full stock
    int32_t refreshTimeout = 600;      // seconds from the last catch to the refill
    Ref<GameObject> stateNormal;       // look of a ground with fish
    Ref<GameObject> stateReloading;    // look of an empty ground

    // --- stored values, made when the ground is created ---
    std::unique_ptr<PlayerDataValueTime> refreshTime;   // "fz_tmr_" + I + "_" + Z: clock second after which it refills
    std::unique_ptr<PlayerDataValueInt> fishesCount;   // "fz_cnt_" + I + "_" + Z: fish left

    int32_t FishesCount();                         // the stock, refilled first when its moment has passed
    void SetFishesCount(int32_t v);                // stores max(v, 0) and moves the refill to now + refreshTimeout
    int32_t GetFishAmount(const ShipParams& params);   // the catch size now (0 when empty)
    void RecieveFish(int32_t amount);              // take a catch out of the stock
    int32_t GetFishesLeft() { return FishesCount(); }
    int32_t GetFishesTotal() const { return totalFishCount; }
    int64_t GetRefreshTime();                      // the stored refill moment
    void BoostTimer();                             // refill at the next read

    std::string StorageSuffix() const;             // I + "_" + Z

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void ShowFull(bool full);
    void StartRefillWait();
    Routine RefillWait();
    RoutineHandle wait_;
    std::vector<Ref<FishingController>> visitors_;   // ships inside, told to stop if the ground goes off
};

}  // namespace gw
