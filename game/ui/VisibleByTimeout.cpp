/*
 * Update counts the wait down in unscaled time, while OnEnable works it out again from the clock
 * time ResetTimer stored.
 */
#include "game/ui/VisibleByTimeout.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/IngameTime.h"

namespace gw {

void VisibleByTimeout::ShowTargets(bool on) {
    for (auto& t : targets)
        if (GameObject* g = t.get()) g->SetActive(on);
}

void VisibleByTimeout::OnEnable() {
    time = targetTime <= 0 ? -1.0f : IngameTime::SecondsUntil(targetTime);
    ShowTargets(time < 0.0f);
}

void VisibleByTimeout::ResetTimer() {
    time = static_cast<float>(timeout);
    targetTime = IngameTime::Now() + timeout;
    ShowTargets(false);
}

void VisibleByTimeout::Update() {
    if (time < 0.0f) return;
    time -= Time::unscaledDeltaTime();
    // True once per countdown: when time is negative, the early return above ends Update.
    if (time < 0.0f) ShowTargets(true);
}

}  // namespace gw
