/*
 * Switches the game between stopped and running time and passes the change, like camera shakes, to
 * subscribers through events held for the current run.
 */
#include "game/core/GameCommon.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace gw {
namespace {
struct GameCommonState {
    Event<> onPaused;
    Event<> onUnpaused;
    Event<Vector3> onCameraShake;
};
GameCommonState& State() { return RunState<GameCommonState>(); }
}  // namespace

void GameCommon::Pause() {
    Log::Info("Game.Pause");
    Time::SetTimeScale(0.0f);
    // Raised after the time scale is set, so listeners already see stopped time; the screen
    // setting changes only after they have run.
    State().onPaused.Raise();
    Device::SetScreenSleep(true);
}

void GameCommon::Unpause() {
    Log::Info("Game.Play");
    Time::SetTimeScale(1.0f);
    State().onUnpaused.Raise();
    Device::SetScreenSleep(false);
}

void GameCommon::DoCamShake() { State().onCameraShake.Raise(Vector3(1.0f, 1.0f, 1.0f)); }

Event<>& GameCommon::onPaused() { return State().onPaused; }
Event<>& GameCommon::onUnpaused() { return State().onUnpaused; }
Event<Vector3>& GameCommon::onCameraShake() { return State().onCameraShake; }

}  // namespace gw
