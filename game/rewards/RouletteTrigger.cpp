/*
 * Counts down to a stored wall-clock moment and raises the ready or counting event. Enabling and
 * changes of the stored value go through Refresh, which reads the clock again; in between, Update
 * only subtracts unscaled frame time.
 */
#include "game/rewards/RouletteTrigger.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/IngameTime.h"

namespace gw {

void RouletteTrigger::OnEnable() {
    token_ = readyTime.onChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void RouletteTrigger::OnDisable() {
    readyTime.onChanged.Unsubscribe(token_);
    token_ = 0;
}

void RouletteTrigger::SetTrigger() { readyTime.SetValue(IngameTime::GetNearest12PM()); }

void RouletteTrigger::Refresh() {
    // A positive time never rounds to -1, so the next UpdateText writes the texts even for an
    // unchanged second.
    displayTime = -1;
    time = IngameTime::SecondsUntil(readyTime.value());
    if (time > 0.0f) {
        SetStateCounting();
        UpdateText();
    } else {
        SetStateReady();
    }
}

void RouletteTrigger::UpdateText() {
    const int32_t s = Mathf::RoundToInt(time);
    if (s == displayTime) return;
    displayTime = s;
    const std::string text = IngameTime::ParseTime(s);
    if (Text* t = timerText.get()) t->text = text;
    for (const auto& m : mirrorTexts)
        if (Text* t = m.get()) t->text = text;
}

void RouletteTrigger::Update() {
    // Once the time has run out this returns early, so Update raises the ready event once per
    // countdown.
    if (time <= 0.0f) return;
    time -= Time::unscaledDeltaTime();
    if (time > 0.0f) UpdateText();
    else SetStateReady();
}

}  // namespace gw
