/*
 * Waits, turns the object once over rotationTime and starts again, for as long as it is enabled.
 */
#include "game/rewards/WheelDelayedRotation.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace gw {

void WheelDelayedRotation::OnEnable() { StartRoutine(Turn()); }

void WheelDelayedRotation::OnDisable() {
    StopAllRoutines();
    // Disabling may cut a turn short, so the object is set upright here.
    transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, 0.0f));
}

Routine WheelDelayedRotation::Turn() {
    for (;;) {
        // Equal bounds draw nothing: a flourish on the interface leaves the game's random sequence alone.
        const float wait = delayTimeMax > delayTimeMin ? Random::Range(delayTimeMin, delayTimeMax) : delayTimeMin;
        co_await Wait::RealSeconds(wait);
        for (float t = 0.0f; t < 1.0f;) {
            // With the default multiplier of -1, t = 0.25 gives -90 degrees.
            transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, t * 360.0f * rotationMultiplier));
            co_await Wait::Frame();
            // A rotationTime of zero ends the turn after one frame instead of dividing by zero.
            t += rotationTime > 0.0f ? Time::unscaledDeltaTime() / rotationTime : 1.0f;
        }
        transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, 0.0f));
    }
}

}  // namespace gw
