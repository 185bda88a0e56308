/*
 * Counts a random delay down frame by frame and raises an event if the hull level suffices.
 */
#include "game/core/TimerEvents.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ship/ShipParams.h"
#include "game/ship/ShipPlayersParams.h"

namespace gw {

void TimerEvents::Start() { ResetTimer(); }

void TimerEvents::ResetTimer() {
    time = static_cast<float>(Random::Range(minTime, maxTime));
    Log::Info("Timer resets at: {0}", time);
}

void TimerEvents::Update() {
    if (time < 0.0f) return;
    time -= Time::deltaTime();
    if (time >= 0.0f) return;
    // Integer division makes five steps one level: 12 steps give level 2. A level too low still
    // uses up the shot.
    int32_t hullLevel = ShipParams::ClampSteps(ShipPlayersParams::Get().Hull.value()) / 5;
    if (hullLevel < minHullLevel) return;
    onEvent.Raise();
}

}  // namespace gw
