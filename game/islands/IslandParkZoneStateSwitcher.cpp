/*
 * Fixes the marks of an island's parking zone once that island is set up, whether that happens
 * before or after this component is enabled.
 */
#include "game/islands/IslandParkZoneStateSwitcher.h"

#include "engine/scene/GameObject.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

void IslandParkZoneStateSwitcher::OnEnable() {
    IslandCapturable* i = island.get();
    if (!i) return;
    subscribed_ = i;
    token_ = i->onInited.Subscribe([this] { Refresh(); });
    // An island already set up may not raise onInited again, so the state is applied directly.
    if (i->isInited()) Refresh();
}

void IslandParkZoneStateSwitcher::OnDisable() {
    if (IslandCapturable* i = subscribed_.get()) i->onInited.Unsubscribe(token_);
    subscribed_ = nullptr;
    token_ = 0;
}

void IslandParkZoneStateSwitcher::Refresh() {
    if (GameObject* g = stateAttackAvailable.get()) g->SetActive(false);
    if (GameObject* g = stateCaptured.get()) g->SetActive(true);
}

}  // namespace gw
