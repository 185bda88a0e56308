/*
 * Counts down on unscaled time to the stored due moment of the daily reward, writes the remaining
 * whole seconds and makes the button pressable once none are left. A change of the stored moment
 * goes through Refresh, which measures the time left anew; between changes Update just subtracts
 * frame time.
 */
#include "game/rewards/DailyRewardButton.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerSettings.h"

namespace gw {

void DailyRewardButton::OnEnable() {
    token_ = PlayerSettings::Get().dailyRewardTimeout.onChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void DailyRewardButton::OnDisable() {
    PlayerSettings::Get().dailyRewardTimeout.onChanged.Unsubscribe(token_);
    token_ = 0;
}

void DailyRewardButton::Refresh() {
    timeleft = IngameTime::SecondsUntil(PlayerSettings::Get().dailyRewardTimeout.value());
    // The countdown rounds to zero or more, so -1 makes UpdateText write even an unchanged second.
    displayTime = -1;
    UpdateState();
}

void DailyRewardButton::UpdateState() {
    const bool due = timeleft <= 0.0f;
    if (Text* t = textTimer.get()) t->gameObject().SetActive(!due);
    if (Button* b = button.get()) b->interactable = due;
    if (!due) UpdateText();
}

void DailyRewardButton::UpdateText() {
    // Update gets here each frame, yet the text changes once a second: 89.6 writes 90, which stays
    // until the rounding gives 89.
    const int32_t s = Mathf::RoundToInt(timeleft);
    if (s == displayTime) return;
    displayTime = s;
    if (Text* t = textTimer.get()) t->text = IngameTime::ParseTime(s);
}

void DailyRewardButton::Update() {
    if (timeleft <= 0.0f) return;
    timeleft -= Time::unscaledDeltaTime();
    if (timeleft <= 0.0f) {
        UpdateState();
        return;
    }
    UpdateText();
}

}  // namespace gw
