/*
 * Runs showers as one endless routine: wait, pick rain or snow, fade in, hold, fade out, signal
 * the end. Restart is the single way to begin that routine and stops the previous one first, so
 * two cycles do not drive the emitters together. Start records the authored rates, which SetRates
 * then scales. A teleport or the development call ends a shower early by raising onEndEffect and
 * clearing the state before restarting.
 */
#include "game/environment/WeatherRain.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void WeatherRain::Start() {
    // The authored rates, once: every fade is a share of them.
    for (auto* list : {&psRain, &psSnow})
        for (auto& p : *list)
            if (ParticleSystem* ps = p.get(); ps && !emissionRates.count(ps)) emissionRates[ps] = ps->settings.emissionRate;
    // OnEnable can run before Start; this flag keeps it from starting a cycle before the authored
    // rates are known.
    started_ = true;
    Restart(false);
}

void WeatherRain::OnEnable() {
    teleportToken_ = SceneInfo::onPlayerTeleported().Subscribe([this] {
        // A teleport in dry weather leaves the current wait running.
        if (!isRainy) return;
        // The shower ends where the player was; the next one needs a new wait.
        onEndEffect.Raise();
        isRainy = false;
        strength_ = 0.0f;
        Restart(false);
    });
    if (started_ && !IsRoutineRunning(cycle_)) Restart(false);   // routines stop with the object
}

void WeatherRain::OnDisable() {
    SceneInfo::onPlayerTeleported().Unsubscribe(teleportToken_);
    teleportToken_ = 0;
}

void WeatherRain::DbgInstantWeather() {
    if (isRainy) {
        onEndEffect.Raise();
        isRainy = false;
        strength_ = 0.0f;
    }
    Restart(true);
}

void WeatherRain::Restart(bool instant) {
    if (cycle_) StopRoutine(cycle_);
    cycle_ = {};
    instant_ = instant;
    if (isActiveAndEnabled()) cycle_ = StartRoutine(Cycle());
}

void WeatherRain::SetRates(float share) {
    strength_ = Mathf::Clamp01(share);
    for (auto& p : snow_ ? psSnow : psRain)
        if (ParticleSystem* ps = p.get()) {
            auto it = emissionRates.find(ps);
            // Scaled from the stored rate, not the current one, which may already be faded: a
            // share of 0.5 turns 200 into 100.
            if (it != emissionRates.end()) ps->settings.emissionRate = Mathf::Clamp01(share) * it->second;
        }
}

Routine WeatherRain::Fade(bool in) {
    float t = 0.0f;
    const float length = in ? timeStart : timeEnd;
    for (;;) {
        // With a length of 10 s, a 0.02 s frame adds 0.002; a length of zero or less finishes
        // within two steps.
        t += length > 0.0f ? Time::deltaTime() / length : 1.0f;
        SetRates(in ? t : 1.0f - t);
        // Tested after SetRates, whose clamp turns the overshoot into exactly full strength or
        // none.
        if (t > 1.0f) co_return;
        co_await Wait::Frame();
    }
}

Routine WeatherRain::Cycle() {
    for (;;) {
        if (!instant_) co_await Wait::Seconds(Random::Range(weatherDelayMin, weatherDelayMax));
        // Cleared at once, so an instant start skips one wait and later showers wait as usual.
        instant_ = false;
        isRainy = true;
        GameObject* p = player ? player.get() : SceneInfo::player();
        // Decided once per shower. SetRates picks its emitters by this flag, so crossing the line
        // midway does not swap them.
        snow_ = p && p->transform().position().z > snowStartPosition;
        (snow_ ? onStartSnow : onStartRain).Raise();
        co_await Fade(true);
        co_await Wait::Seconds(Random::Range(weatherLengthMin, weatherLengthMax));
        co_await Fade(false);
        onEndEffect.Raise();
        isRainy = false;
    }
}

}  // namespace gw
