#include "game/rewards/DailyRewardTrigger.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerDataValueTime.h"

namespace gw {

void DailyRewardTrigger::Start() { time = startDelay; }

void DailyRewardTrigger::Update() {
    time -= Time::deltaTime();
    if (time > 0.0f) return;
    // A value object of its own, read afresh: it sees what the window stored last.
    PlayerDataValueTime due("dailyTimer", 0, [] { return IngameTime::Now() + 86400; });
    // Nothing is written here: the window stores the next due moment with the payment.
    if (due.value() <= IngameTime::Now()) onRewardShow.Raise();
    SetEnabled(false);
}

}  // namespace gw
