/*
 * Listens to the scene-wide custom event while enabled and answers a matching id with two actions
 * in turn, first the plain one, then the one given the value.
 */
#include "game/core/DoActionOnCustomEvent.h"

#include "engine/core/Log.h"
#include "game/core/SceneInfo.h"

namespace gw {

void DoActionOnCustomEvent::OnEnable() {
    token_ = SceneInfo::onCustomEvent().Subscribe(
        [this](const std::string& id, int32_t value) { OnCustomEvent(id, value); });
}

void DoActionOnCustomEvent::OnDisable() {
    SceneInfo::onCustomEvent().Unsubscribe(token_);
    token_ = 0;
}

void DoActionOnCustomEvent::OnCustomEvent(const std::string& id, int32_t value) {
    if (id != eventId) return;
    Log::Info("On custom Event!");
    onEvent.Raise();
    onEventWParam.Raise(value);
}

}  // namespace gw
