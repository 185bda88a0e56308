/*
 * Raises bound actions on starting, enabling and disabling, and once when a countdown run by
 * Update reaches zero.
 */
#include "game/core/DoActionOnEvent.h"

#include "game/environment/SoundsManager.h"

#include "engine/core/Time.h"

namespace gw {

void DoActionOnEvent::OnEnable() {
    if (!is_visible) on_enable.Raise();
    if (reset_time_when_enabled) time = timeout;
    is_visible = true;
}

void DoActionOnEvent::OnDisable() {
    if (is_visible) on_disable.Raise();
    is_visible = false;
}

void DoActionOnEvent::Start() {
    on_start.Raise();
    time = timeout;
}

void DoActionOnEvent::Update() {
    // Once time is at or below zero this returns early: 0.01 left and a 0.016 frame give -0.006,
    // one timeout and then silence until re-armed.
    if (time <= 0.0f) return;
    time -= unscaledtime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (time <= 0.0f) on_timeout.Raise();
}

void DoActionOnEvent::OnTimeOut() { on_timeout.Raise(); }

void DoActionOnEvent::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(clip);
}

}  // namespace gw
