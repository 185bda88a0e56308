#include "game/economy/IslandCargoListTimer.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerData.h"

namespace gw {
namespace {
struct MarketClock {
    PlayerDataValueInt resetCounter{"island_rc", 0};
    float timeleft = 0.0f;
    Event<int32_t> onTimerReset;
};
MarketClock& Clock() { return RunState<MarketClock>(); }
}  // namespace

PlayerDataValueInt& IslandCargoListTimer::resetCounter() { return Clock().resetCounter; }
float IslandCargoListTimer::timeleft() { return Clock().timeleft; }
void IslandCargoListTimer::SetTimeleft(float seconds) { Clock().timeleft = seconds; }
Event<int32_t>& IslandCargoListTimer::onTimerReset() { return Clock().onTimerReset; }

void IslandCargoListTimer::ResetTimer() {
    // Only the countdown is zeroed here; the next Update finds it spent and lets Check do the
    // renewal.
    Log::Info("CargoList::ResetTimer");
    Clock().timeleft = 0.0f;
}

void IslandCargoListTimer::Awake() {
    // A wall clock set back (or a stored end from a far future) is held to one period.
    Clock().timeleft = IngameTime::SecondsUntil(timerEndValue.value());
    Check();
}

void IslandCargoListTimer::Update() {
    Clock().timeleft -= Time::unscaledDeltaTime();
    Check();
}

void IslandCargoListTimer::Check() {
    MarketClock& c = Clock();
    if (c.timeleft > 0.0f) return;
    PlayerData::Batch batch;   // the new period and its generation are one write
    timerEndValue.SetValue(IngameTime::Now() + cargoReloadTimeout - 1);
    c.timeleft = static_cast<float>(cargoReloadTimeout);
    // The generation only has to differ from the stocks' tags: past the top it starts again.
    const int32_t generation = c.resetCounter.value();
    c.resetCounter.SetValue(generation >= 0 && generation < INT32_MAX ? generation + 1 : 1);
    StartRoutine(CastReset());
}

Routine IslandCargoListTimer::CastReset() {
    co_await Wait::Frame();
    Log::Info("CargoList::onTimerReset event casted");
    Clock().onTimerReset.Raise(Clock().resetCounter.value());
}

}  // namespace gw
