/*
 * One endless routine waits, plays and raises onSound; enabling again replaces it.
 */
#include "game/environment/PeriodicalSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace gw {

void PeriodicalSound::OnEnable() {
    if (running_) StopRoutine(running_);
    running_ = StartRoutine(Repeat());
}

Routine PeriodicalSound::Repeat() {
    if (!GetComponent<AudioSource>()) co_return;
    for (;;) {
        co_await Wait::Seconds(Random::SoundRange(periodMin, periodMax));
        // Fetched anew after each wait, since the source may have gone meanwhile; onSound is
        // raised either way.
        if (AudioSource* s = GetComponent<AudioSource>()) s->Play();
        onSound.Raise();
    }
}

}  // namespace gw
