/*
 * Follows the player's stored hull value while enabled, and keeps the last value seen so that
 * enabling can tell whether it moved in between.
 */
#include "game/ship/ExecuteOnShipParamHullChanged.h"

#include "game/ship/ShipPlayersParams.h"

namespace gw {

void ExecuteOnShipParamHullChanged::Awake() { hullValue = ShipPlayersParams::Get().Hull.value(); }

void ExecuteOnShipParamHullChanged::Start() { onStart.Raise(); }

void ExecuteOnShipParamHullChanged::OnEnable() {
    auto& hull = ShipPlayersParams::Get().Hull;
    token_ = hull.onChanged.Subscribe([this] { OnHullChanged(); });
    // Several changes missed while disabled raise one event; a value that went and came back
    // raises none.
    if (hull.value() != hullValue) OnHullChanged();
}

void ExecuteOnShipParamHullChanged::OnDisable() {
    ShipPlayersParams::Get().Hull.onChanged.Unsubscribe(token_);
    token_ = 0;
}

void ExecuteOnShipParamHullChanged::OnHullChanged() {
    hullValue = ShipPlayersParams::Get().Hull.value();
    onParamChanged.Raise();
}

}  // namespace gw
