/*
 * Keeps a running count and compares it once per frame, in LateUpdate, with the count of the frame
 * before, so changes within a frame are judged by their sum. The resets work by rewriting both
 * numbers and leaving the event to the next LateUpdate.
 */
#include "game/environment/BattleMusicPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"

namespace gw {
namespace {
struct BattleSlot {
    BattleMusicPlayer* live = nullptr;   // cleared in OnDisable, so it never dangles
};
}  // namespace

BattleMusicPlayer* BattleMusicPlayer::main() { return RunState<BattleSlot>().live; }
void BattleMusicPlayer::OnEnable() { RunState<BattleSlot>().live = this; }
void BattleMusicPlayer::OnDisable() {
    // Another player may have taken the slot since; it must stay registered.
    if (RunState<BattleSlot>().live == this) RunState<BattleSlot>().live = nullptr;
}

void BattleMusicPlayer::IncCounter() {
    ++counter;
    Log::Info("BattleMusicCounter. Inc to: {0}", counter);
}

void BattleMusicPlayer::DecCounter() {
    --counter;
    Log::Info("BattleMusicCounter. Dec to: {0}", counter);
    // Left at -1, the next increment would only reach 0 and the 0 to 1 step would be missed.
    if (counter < 0) {
        counter = 0;
        Log::Info("Battle music Counter < 0!");   // development line (--verbose): the count is mended above
    }
}

void BattleMusicPlayer::LateUpdate() {
    if (oldCounter == 0 && counter == 1) {
        Log::Info("BattleMusicCounter: 0 -> 1");
        onChangedFromZeroToOne.Raise();
    }
    if (oldCounter == 1 && counter == 0) {
        Log::Info("BattleMusicCounter: 1 -> 0");
        onChangedFromOneToZero.Raise();
    }
    oldCounter = counter;
}

void BattleMusicPlayer::ResetCounter() {
    // Poses as one ship last frame, so LateUpdate sees 1 to 0 whatever the count was, unless an
    // increment comes first.
    oldCounter = 1;
    counter = 0;
    Log::Info("BattleMusicCounter: reset");
}

void BattleMusicPlayer::ForceResetCounter() {
    Log::Info("BattleMusicCounter: force reset");
    ResetCounter();
    StartRoutine(DelayedReset());
}

Routine BattleMusicPlayer::DelayedReset() {
    Log::Info("BattleMusicCounter: delayed reset");
    co_await Wait::Frames(2);
    co_await Wait::Seconds(0.1);
    ResetCounter();
}

}  // namespace gw
