#include "game/rewards/DailyRewardTrigger.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerDataValueInt.h"

namespace gw {

void DailyRewardTrigger::Start() { time = startDelay; }

void DailyRewardTrigger::Update() {
    time -= Time::deltaTime();
    if (time > 0.0f) return;
    // A value object of its own, read afresh: it sees what the window stored last.
    PlayerDataValueInt due("dailyTimer", 0);
    // Nothing is written here: the window stores the next due moment with the payment.
    if (static_cast<int64_t>(due.value()) - IngameTime::Now() <= 0) onRewardShow.Raise();
    SetEnabled(false);
}

}  // namespace gw
