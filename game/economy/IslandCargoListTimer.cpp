/*
 * Counts the market period down in unscaled frame time. Awake rebuilds the time left from the
 * stored end, and both Awake and Update finish in Check, which renews the period once the time is
 * used up. The running state sits in one MarketClock reached through the static accessors, while
 * the stored end belongs to the component.
 */
#include "game/economy/IslandCargoListTimer.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "game/core/IngameTime.h"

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
    float left = static_cast<float>(static_cast<int64_t>(timerEndValue.value()) - IngameTime::Now());
    // A wall clock set back (or a stored end from a far future) must not freeze the
    // markets for longer than one period.
    if (left > static_cast<float>(cargoReloadTimeout)) left = static_cast<float>(cargoReloadTimeout);
    Clock().timeleft = left;
    Check();
}

void IslandCargoListTimer::Update() {
    Clock().timeleft -= Time::unscaledDeltaTime();
    Check();
}

void IslandCargoListTimer::Check() {
    MarketClock& c = Clock();
    if (c.timeleft > 0.0f) return;
    // With a period of 600 at clock second 1000 the stored end is 1599, so a relaunch within that
    // same second resumes with 599 left.
    timerEndValue.SetValue(IngameTime::Now() + cargoReloadTimeout - 1);
    c.timeleft = static_cast<float>(cargoReloadTimeout);
    c.resetCounter.SetValue(c.resetCounter.value() + 1);
    // The counter is already advanced when the routine starts, so listeners called a frame later
    // receive the new generation.
    StartRoutine(CastReset());
}

Routine IslandCargoListTimer::CastReset() {
    co_await Wait::Frame();
    Log::Info("CargoList::onTimerReset event casted");
    Clock().onTimerReset.Raise(Clock().resetCounter.value());
}

}  // namespace gw
