/*
 * Fades one source's volume in a per-frame routine; a new switch stops the running glide first, so
 * two never pull against each other.
 */
#include "game/environment/AudioSourceVolumeSwitcher.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void AudioSourceVolumeSwitcher::Awake() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void AudioSourceVolumeSwitcher::SwitchTo(float target) {
    if (running_) StopRoutine(running_);
    running_ = StartRoutine(Glide(target));
}

Routine AudioSourceVolumeSwitcher::Glide(float target) {
    for (;;) {
        // Read anew each frame, as the source may vanish during a wait.
        AudioSource* s = audioSource.get();
        if (!s) co_return;
        if (Mathf::Approximately(s->volume, target)) {
            s->volume = target;   // exactly there, whatever rounding the steps left
            co_return;
        }
        // A full 0 to 1 fade takes about 0.67 s.
        s->volume = Mathf::MoveTowards(s->volume, target, speed * Time::unscaledDeltaTime());
        co_await Wait::Frame();
    }
}

}  // namespace gw
